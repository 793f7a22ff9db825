/*
 * Drives a game server held in memory through enciphered requests like a game's. A player's device
 * asks for a key, the key buys a session, and the session carries signed, numbered batches of
 * actions. The fixture's helpers follow that path, with Send below Act and Act below Record, while
 * server.Store() stands in for the operator who sends mail, bans or forces an update. The last
 * test is separate and covers the host of the config files.
 */
#include "local/server/GameServer.h"

#include "core/foundation/Crypto.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/json/JsonMapper.h"
#include "engine/storage/Files.h"
#include "local/SessionKey.h"
#include "local/server/ConfigHost.h"

namespace qb::local {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameServerTest : public testing::Test {
protected:
    // Refusals also arrive with status 200 and enciphered; the tests tell them apart by the "code"
    // inside the body.
    Json Exchange(const HttpRequest& request, const std::string& path)
    {
        const HttpResponse response = server.Handle(request, path);
        EXPECT_EQ(response.status, 200);
        return Json::Parse(Crypto::DecryptStringFromBytes_Aes_FromBase64(response.body, settings.aesSecret));
    }

    std::string Encipher(std::string_view text)
    {
        return Crypto::EncryptStringToBytes_Aes_ToBase64(text, settings.aesSecret);
    }

    Json LoginWith(const std::string& key)
    {
        return Exchange({}, "aes/login/yarrowin?" + Encipher("ywsession=" + key));
    }

    Json AskForKey(std::string_view player, std::string_view credential)
    {
        const KeyRequest request{.uid = std::string(player), .credential = std::string(credential)};
        return Exchange({.method = HttpMethod::Post, .body = Encipher(ToJson(request))}, std::string(keyPath));
    }

    // The credential is derived from the name, so repeated calls for one player come from the same
    // device and are accepted.
    std::string KeyFor(std::string_view player)
    {
        return AskForKey(player, fmt::format("{}'s phone", player))["data"]["session"].AsString();
    }

    // Each login replaces the player's session, so one obtained earlier stops working.
    std::string Login(std::string_view player) { return LoginWith(KeyFor(player))["data"]["session"].AsString(); }

    Json Post(std::string body) { return Exchange({.method = HttpMethod::Post, .body = std::move(body)}, "aes/queue"); }

    // Takes the next iq with every call, even when the batch is then refused. The signature comes
    // last because it is computed from the filled batch; a salt other than the one in settings
    // makes it wrong.
    Json Send(const std::string& session, std::vector<QueueRequestItem> actions, std::string_view salt = "salt")
    {
        QueueRequest batch{.ts = 1000, .iq = iq++, .session = session, .data = std::move(actions)};
        batch.sig = batch.Signature(salt);
        return Post(Encipher(ToJson(batch)));
    }

    // Suits batches that are accepted, as it reads the first action's answer. Refusals of a whole
    // batch are read from Send or Post.
    Json Act(const std::string& session, std::string action, std::string data = "")
    {
        return Send(session, {{action, data}})["data"].AsArray().at(0);
    }

    Json Record(const std::string& session) { return Act(session, "/user/getAll")["data"]; }

    // Declared before server, whose construction reads it.
    const Settings settings{.aesSecret = "0123456789abcdef", .sigSalt = "salt"};
    // The clock stands still, so times in replies can be compared exactly.
    GameServer server{":memory:", settings, "the server's own",
                      [] { return DateTime::FromUnixSeconds(1'800'000'000); }};
    // One counter serves all players of a test: the server accepts gaps, so a number spent on
    // ann's batch does no harm to bob's.
    int iq = ServerStore::firstIq;
};

TEST_F(GameServerTest, LetsInOnlyKeysThatItsAccountServiceMinted)
{
    const std::string key = KeyFor("ann");
    // The secret that ships with the game signs nothing that the server believes, and a bare UID is no key.
    for (const std::string& forged : {"bob" + key.substr(3), MakeSessionKey("ann", settings.aesSecret),
                                      MakeSessionKey("ann", "another secret"), std::string("ann"), std::string()})
        EXPECT_EQ(LoginWith(forged)["code"], Json(403)) << forged;
    EXPECT_EQ(Exchange({}, "aes/login/yarrowin?garbage")["code"], Json(403));
    const Json login = LoginWith(key);
    EXPECT_EQ(login["data"]["uid"], Json("ann"));
    // The clock's 1,800,000,000 seconds appear in milliseconds.
    EXPECT_EQ(login["data"]["ts"].AsDouble(), 1.8e12);
}

TEST_F(GameServerTest, TheAccountServiceGivesAPlayersKeysToTheirDeviceAlone)
{
    // The first request ties ann to this credential. Later ones must match it to the character, so
    // even a trailing blank is refused.
    EXPECT_TRUE(AskForKey("ann", "ann's phone")["success"].AsBool());
    EXPECT_TRUE(AskForKey("ann", "ann's phone")["success"].AsBool());
    EXPECT_EQ(AskForKey("ann", "bob's phone")["code"], Json(403));
    EXPECT_EQ(AskForKey("ann", "ann's phone ")["code"], Json(403));
    EXPECT_TRUE(AskForKey("bob", "bob's phone")["success"].AsBool());

    // Malformed names and an empty credential get 400, unlike the 403 for a wrong device.
    for (const auto& [player, credential] :
         {std::pair{"ann", ""}, {"", "x"}, {"ann.1", "x"}, {"ann&b=1", "x"}, {"bob' OR '1'='1", "x"}})
        EXPECT_EQ(AskForKey(player, credential)["code"], Json(400)) << player;
    EXPECT_EQ(Exchange({.method = HttpMethod::Post, .body = "garbage"}, std::string(keyPath))["code"], Json(400));
}

TEST_F(GameServerTest, RefusedBatchesChangeNothing)
{
    const std::string earlier = Login("ann");
    const std::string session = Login("ann");
    // The accepted update uses 40. The refused ones below take 41 to 43 without using them up:
    // after the reset and the 409 for the repeated 40, Record goes through with 41.
    iq = 40;
    EXPECT_TRUE(Act(session, "/user/update", R"(s={"gem":1})")["success"].AsBool()) << "a gap in iq is no fault";

    const QueueRequestItem update{"/user/update", R"(s={"gem":2})"};
    EXPECT_EQ(Send(earlier, {update})["code"], Json(455));
    EXPECT_EQ(Send("", {update})["code"], Json(455));
    EXPECT_EQ(Send(session, {update}, "wrong salt")["code"], Json(401));
    EXPECT_EQ(Post("garbage")["code"], Json(400));
    EXPECT_EQ(Post(Encipher("[1]"))["code"], Json(400));
    iq = 40;
    EXPECT_EQ(Send(session, {update})["code"], Json(409));
    EXPECT_EQ(Record(session)["gem"], Json(1));
}

TEST_F(GameServerTest, MergesUploadsAndAnswersEachActionApart)
{
    const std::string session = Login("ann");
    // Actions run in order and fail singly. getAll comes first and so still shows "reg" as false,
    // and the two faulty actions at the end do not undo the updates before them.
    const Json reply = Send(session, {{"/user/getAll", ""},
                                      {"/user/update", R"(s={"reg":true,"gold":"1E+40","locale":"a&s=%20'"})"},
                                      {"/user/update", R"(s={"event_userdata.gold":"1"})"},
                                      {"/user/update", "s=[]"},
                                      {"/user/steal", ""}});
    std::vector<int64_t> codes;
    for (const Json& element : reply["data"].AsArray())
        codes.push_back(element["code"].AsInt());
    EXPECT_THAT(codes, ElementsAre(0, 0, 0, 400, 404));
    EXPECT_EQ(reply["data"].AsArray()[0]["data"].Dump(), R"({"reg":false})");
    // A dotted name changes a member of an object that exists; it is accepted but creates nothing
    // when the object is missing.
    EXPECT_TRUE(Record(session)["event_userdata"].IsNull());

    Act(session, "/user/update", R"(s={"event_userdata":{"gold":"2","gem":3}})");
    Act(session, "/user/update", R"(s={"event_userdata.gold":"4"})");
    const Json record = Record(session);
    EXPECT_EQ(record["event_userdata"].Dump(), R"({"gold":"4","gem":3})");
    EXPECT_EQ(record["gold"], Json("1E+40"));
    // Everything after the leading "s=" is taken as it stands, so "&", "s=" and "%20" inside a
    // value are neither split nor decoded.
    EXPECT_EQ(record["locale"], Json("a&s=%20'"));
}

TEST_F(GameServerTest, KeepsPlayersApart)
{
    const std::string ann = Login("ann");
    const std::string bob = Login("bob");
    Act(ann, "/user/update", R"(s={"reg":true})");
    Act(ann, "/loamwick/sendNotification", "channel=1&title=a&content=b&timeS=5");
    const std::string mail = server.Store().SendMail("ann", {.title = "Hello"});

    // The session decides whose record is written, not a user_id in the upload.
    Act(bob, "/user/update", R"(s={"user_id":"ann","gem":9})");
    Act(bob, "/loamwick/clearAllNotification");
    for (const char* action : {"/mail/read", "/mail/claim", "/mail/remove"})
        EXPECT_EQ(Act(bob, action, "mailID=" + mail)["code"], Json(404));
    EXPECT_THAT(Act(bob, "/mail/get")["data"].AsArray(), IsEmpty());

    EXPECT_TRUE(Record(ann)["gem"].IsNull());
    EXPECT_EQ(server.Store().Mails("ann").at(0).read, 0);
    EXPECT_EQ(server.Store().Notices("ann").size(), 1u);
    EXPECT_THROW(server.Store().SetBanned("nobody", true), std::invalid_argument);
    // Were this text pasted into a query, its condition would match every player; it has to count
    // as one unknown name.
    EXPECT_THROW(server.Store().SetBanned("bob' OR '1'='1", true), std::invalid_argument);
}

TEST_F(GameServerTest, ARulingOutlastsUploadsAndWinsUntilTheDeviceHasIt)
{
    const std::string session = Login("ann");
    // Uploads what a game that has not heard of any ruling would send.
    const auto uploadWhole = [&] {
        Act(session, "/user/update", R"(s={"reg":true,"ban_user":false,"forceUpdateVersion":null,"__RESOLVED":false})");
    };
    // Reading the record is also what delivers a ruling, so calling this changes how the next
    // upload is treated.
    const auto rulings = [&] {
        const Json record = Record(session);
        return Json(Json::Array{record["ban_user"], record["forceUpdateVersion"], record["__RESOLVED"]}).Dump();
    };

    server.Store().ForceUpdate("ann", "1.0.0");
    // This upload comes before the device has read the ruling, so "__RESOLVED" stays true. The one
    // after the reads clears it, though the version remains.
    uploadWhole();
    EXPECT_EQ(rulings(), R"([false,"1.0.0",true])");
    EXPECT_EQ(rulings(), R"([false,"1.0.0",true])") << "a stopped game uploads nothing, and must be stopped again";
    uploadWhole();
    EXPECT_EQ(rulings(), R"([false,"1.0.0",false])");

    server.Store().ForceUpdate("ann", "");
    server.Store().SetBanned("ann", true);
    // Called for the read alone. Unlike a forced version, a standing ban keeps "__RESOLVED" true
    // even after a read and an upload.
    rulings();
    uploadWhole();
    EXPECT_EQ(rulings(), "[true,null,true]");
    server.Store().SetBanned("ann", false);
    EXPECT_EQ(rulings(), "[false,null,true]");
}

TEST(ConfigHost, ServesItsFolderAndNothingBeyond)
{
    const TemporaryFolder folder;
    Files::Replace(folder.Path() / "config" / "a.json", "abc");
    Files::Replace(folder.Path() / "secret", "hidden");
    const ConfigHost host(folder.Path() / "config");

    EXPECT_EQ(host.Handle({}, "Config_1/a.json").body, "abc");
    // No version.json was written; the host makes this listing from the files in the folder.
    EXPECT_EQ(host.Handle({}, "Config_1/version.json").body, R"({"a.json":"900150983cd24fb0d6963f7d28e17f72"})");
    // Joining an absolute path to a folder with std::filesystem discards the folder, so this would
    // reach the secret if it were joined unchecked.
    const std::string absolute = "Config_1/" + (folder.Path() / "secret").string();
    for (const char* path : {"Config_1/b.json", "Config_1/../secret", "Config_1/..%2Fsecret", "../secret", "Config_1/",
                             "Config_1/a.json%00", absolute.c_str()})
        EXPECT_EQ(host.Handle({}, path).status, 404) << path;
}

} // namespace
} // namespace qb::local
