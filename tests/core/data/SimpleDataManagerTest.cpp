/*
 * Drives login, the timed batch queue and the mail and player-data calls, and compares what was
 * sent and how each step ended. The fixture's state links the two sides: forcedReply replaces the
 * server's answer for as long as it is set, logins and batches record what went out, and outcomes
 * collects the results of queued actions. An action waits in the queue until there is a session
 * and a flush, so most tests log in, queue actions and then flush or let time run. The last two
 * tests use a server behind a real local port and the built-in server.
 */
#include "core/data/DataTest.h"
#include "core/foundation/SystemTime.h"
#include "server/Listener.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class SimpleDataManagerTest : public DataTest {
protected:
    // The step's error as "message/inner", or "ok".
    template <class T>
    std::string Outcome(Step<T> step)
    {
        // Await throws a failed step's error, and joining its two parts lets a test compare the
        // whole chain, such as "LoginError/AuthError:never". An error without an inner cause ends
        // in a bare slash, as in "MailFailed/".
        try {
            Await(std::move(step));
            return "ok";
        } catch (const StepError& error) {
            return error.Message() + "/" + error.Inner();
        }
    }

    // Queues an action; `outcomes` gets its data or its error.
    void Request(std::string action = "/mail/get")
    {
        // Results are appended as they arrive, so the order of outcomes is the order of
        // completion. Data is stored as JSON text, so the string fine appears with its quotes,
        // while an error appears without any.
        Start(
            scope, SimpleDataManager::RequestServer(std::move(action), ""),
            [this](const Json& data) { outcomes.push_back(data.Dump()); },
            [this](const StepError& error) { outcomes.push_back(error.Message()); });
    }

    static HttpResponse Enciphered(std::string_view text)
    {
        // The text is enciphered as it stands, so broken JSON such as "{" can be sent too. The
        // secret is read at the time of the call.
        return {.body = Crypto::EncryptStringToBytes_Aes_ToBase64(text, Settings::Get().aesSecret)};
    }

    std::vector<std::string> outcomes;
};

TEST_F(SimpleDataManagerTest, LoginFailuresNameTheirCauseAndNoSecret)
{
    const std::string key = SDKManager::SDK_YwSessionKey();
    std::string logged;
    Log::Messages().Subscribe(scope, [&](LogLevel, std::string_view text) { logged += text; });
    // Enciphering the same text twice gives the same result, so this equals the query that the
    // login sends and can be searched for in the log.
    const std::string query = Enciphered("ywsession=" + key).body;
    const struct {
        HttpResponse reply;
        const char* cause;
        // No answer and a 502 are tried three times in all; a 200 with unusable content ends the
        // login after one request.
        int requests;
    } cases[] = {
        {{HttpResponse::noAnswer}, "RequestError:HttpError", 3},
        {{502, "Bad gateway"}, "RequestError:HttpError", 3},
        {{200, ""}, "ResultError:", 1},
        {{200, "No page /aes/login/yarrowin?" + query}, "ResultError:No page", 1},
        {Enciphered("null"), "ResultJSONError:null", 1},
        {Enciphered(R"({"success":true})"), "ResultJSONError:", 1},
        {Enciphered(R"({"success":true,"data":{"ts":1e300,"session":"s3cret"}})"), "ResultJSONError:", 1},
        {Enciphered(R"({"code":500,"message":"no )" + key + "\"}"), R"(LoginError:{"code":500)", 1},
    };
    for (const auto& [reply, cause, requests] : cases) {
        forcedReply = reply;
        // The fixture's counter runs on across logins, so each case starts it from zero.
        logins = 0;
        const std::string outcome = Outcome(SimpleDataManager::Login());
        EXPECT_THAT(outcome, StartsWith(std::string("LoginError/") + cause));
        EXPECT_EQ(logins, requests) << cause;
        // The error text joins the log, so that one search at the end covers both.
        logged += outcome;
    }
    for (const std::string& secret : {key, query, std::string("s3cret")})
        EXPECT_THAT(logged, Not(HasSubstr(secret)));
}

TEST_F(SimpleDataManagerTest, ARefusedKeyGetsExactlyOneNewSignIn)
{
    Await(SDKManager::Init());
    // The server refuses this key, so the first login fails, the SDK signs in anew and the second
    // login passes: two requests. The exchange below reads that count and sets it back to zero for
    // the next part.
    SDKManager::StoreSession({.Ywid = SDKManager::SDK_Ywid(), .SessionKey = "stale"});
    EXPECT_EQ(Outcome(SimpleDataManager::Login()), "ok");
    EXPECT_EQ(std::exchange(logins, 0), 2);

    // This refusal meets the second login as well. The count is 2 again, so a fresh key that is
    // also refused ends the attempt instead of starting a loop.
    forcedReply = Enciphered(R"({"success":false,"code":403,"message":"never"})");
    EXPECT_EQ(Outcome(SimpleDataManager::Login()), "LoginError/AuthError:never");
    EXPECT_EQ(std::exchange(logins, 0), 2);

    // The 403 is still in force, so the first login is refused; the new sign-in then fails before
    // a second request can leave, hence a count of 1.
    Sdk().Script("login", "fail");
    EXPECT_THAT(Outcome(SimpleDataManager::Login()), StartsWith("LoginError/SDKLoginFailed:"));
    EXPECT_EQ(logins, 1);
}

TEST_F(SimpleDataManagerTest, BatchesLeaveOnTheTimerOneAtATime)
{
    Request();
    RunSeconds(batchDelay * 2);
    EXPECT_THAT(batches, IsEmpty()) << "nothing leaves without a session";
    Login();
    // The action queued before the login leaves in the first batch. The later timer rounds find
    // the queue empty, so three delays still give one batch.
    RunSeconds(batchDelay * 3);
    ASSERT_EQ(batches.size(), 1u) << "an empty queue sends nothing";

    Request();
    // This flush sends the first action alone. The next flush comes while that batch is still out,
    // so the second action stays queued and is joined by the third: batches of one and two
    // actions.
    SimpleDataManager::SaveToServer();
    Request();
    SimpleDataManager::SaveToServer();
    Request();
    SimpleDataManager::ForceSaveToServer();
    RunFrames(3);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[2].data.size(), 2u) << "the second flush was to wait for the first";
    // The number iq rises by one with each batch, so the third batch is two above the first.
    EXPECT_EQ(batches[2].iq, batches[0].iq + 2);
    EXPECT_THAT(outcomes, ElementsAre("[]", "[]", "[]", "[]"));
}

TEST_F(SimpleDataManagerTest, AFaultyElementFailsOnlyItsOwnAction)
{
    Login();
    // Elements are matched to actions by position. The null, the 7 and the refused element each
    // fail their own action, the fourth delivers its data, and the fifth action finds no element
    // at all.
    forcedReply = Enciphered(R"({"success":true,"ts":1900000000000,
        "data":[null,7,{"success":false},{"success":true,"data":"fine"}]})");
    for (int i = 0; i < 5; ++i)
        Request();
    Flush();
    EXPECT_THAT(outcomes,
                ElementsAre("CallBackFailed", "CallBackFailed", "CallBackFailed", "\"fine\"", "NotFoundCallBack"));
    // The reply's ts is in milliseconds and GetTime is in seconds: 1,900,000,000,000 becomes
    // 1,900,000,000. It is taken over although some elements failed.
    EXPECT_EQ(SystemTime::GetTime(), 1'900'000'000);
}

TEST_F(SimpleDataManagerTest, AReplyOfTheWrongShapeFailsTheBatchAsTheProtocolReadsIt)
{
    Login();
    for (const std::string_view text :
         {R"({"success":"yes"})", R"({"success":true,"code":1.5})", R"({"success":true,"message":7})",
          R"({"success":true,"data":{}})", R"({"success":true,"data":[],"ts":"now"})", R"([1])", R"("text")",
          R"({"success":true,"data":[1,]})", R"({"success":true,"data":[{"success":true}]} x)"}) {
        std::string expected;
        try {
            // Reading the text with the protocol's own type yields the expected message, so the
            // test does not depend on its wording, only on its reaching the actions unchanged.
            FromJson<std::optional<QueueResult>>(text);
        } catch (const JsonError& error) {
            expected = error.what();
        }
        // A text that parsed without error would leave nothing to compare, so such a case stops
        // the test.
        ASSERT_FALSE(expected.empty()) << text;
        forcedReply = Enciphered(text);
        outcomes.clear();
        Request();
        Request();
        Flush();
        // Both actions travelled in one batch, so both get the same error.
        EXPECT_THAT(outcomes, ElementsAre(expected, expected)) << text;
    }
}

TEST_F(SimpleDataManagerTest, NoFaultyReplyPassesForANewPlayerOrBlocksTheQueue)
{
    Login();
    for (const HttpResponse& reply :
         {HttpResponse{HttpResponse::noAnswer}, HttpResponse{500, "Oops"}, HttpResponse{200, ""},
          HttpResponse{200, "<html>"}, Enciphered("null"), Enciphered("{"), Enciphered(R"({"code":500})"),
          Enciphered(R"({"success":true,"data":[{"success":true,"data":null}]})"),
          Enciphered(R"({"success":true,"data":[{"success":true,"data":{"reg":true,"generators":3}}]})")}) {
        forcedReply = reply;
        // A reply that cannot be read must end in an error; were it taken for an empty record, the
        // player would look new. The last case has valid JSON, but its generators member is of the
        // wrong type.
        EXPECT_NE(Outcome(SimpleDataManager::GetUserData()), "ok") << reply.body;
    }
    // The last forced reply is still in force, and its data is an object where a list of mails is
    // needed.
    EXPECT_EQ(Outcome(SimpleDataManager::GetEMail()), "MailFailed/");
    forcedReply.reset();
    EXPECT_FALSE(Await(SimpleDataManager::GetUserData())->reg);
    // The batch holds just the latest action, so the failed ones before it have left the queue.
    EXPECT_EQ(batches.back().data.size(), 1u) << "nothing is sent twice";
}

TEST_F(SimpleDataManagerTest, AnExpiredSessionIsAnnouncedAndFailsOnlyTheDownload)
{
    Login();
    int announced = 0;
    SimpleDataManager::SessionExpired().Subscribe(scope, [&] { ++announced; });
    Store().ExpireSession("ann");
    // This action is queued ahead of the download. On expiry it gets neither data nor an error,
    // which is why outcomes stays empty while the download fails.
    Request();
    EXPECT_THAT(Outcome(SimpleDataManager::GetUserData()), StartsWith("RequestServerError"));
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(outcomes, IsEmpty());

    Login();
    EXPECT_EQ(Outcome(SimpleDataManager::GetUserData()), "ok");
}

TEST_F(SimpleDataManagerTest, LateRepliesDoNotExpireANewerSession)
{
    Login();
    int announced = 0;
    SimpleDataManager::SessionExpired().Subscribe(scope, [&] { ++announced; });

    // The login reaches the server first, and ends the session in which the batch left.
    Start(
        scope, SimpleDataManager::Login(), [] {}, [](const StepError&) { FAIL(); });
    // This batch carries the old session, which the login sent just before it has ended. The
    // refusal therefore concerns a session no longer in use: the action fails, but nothing is
    // announced.
    Request();
    Flush();
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("RequestServerError"));

    Store().ExpireSession("ann");
    Request();
    SimpleDataManager::SaveToServer();
    Request();
    // At this point one action has been flushed and one is still queued. Reset drops both, so even
    // after two more timer delays neither calls back and the expired session is not announced.
    SimpleDataManager::Reset();
    RunSeconds(batchDelay * 2);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(announced, 0);
}

TEST_F(SimpleDataManagerTest, UnsafeHostsAndHeadersAreRefused)
{
    SimpleDataManager::SetHost("https://example.invalid");
    // The refused address is reported and leaves the host set before it in force.
    SimpleDataManager::SetHost("file:///etc");
    ExpectError("not an http(s) address");
    EXPECT_EQ(SimpleDataManager::Host(), "https://example.invalid");

    SimpleDataManager::SetHost("");
    // The value holds a line break, which in HTTP would begin a second header. It is reported, and
    // the login below still succeeds.
    SimpleDataManager::InitCustomHeader(true, "X-Stage", "blue\r\nCookie: mine");
    ExpectError("custom header");
    EXPECT_EQ(Outcome(SimpleDataManager::Login()), "ok");
}

TEST_F(SimpleDataManagerTest, MailAndNoticesReachTheServer)
{
    Login();
    const std::string first = Store().SendMail("ann", {.title = "Old"});
    const std::string second = Store().SendMail("ann", {.title = "Gift", .rewards = {"gem|5"}, .extra = "{}"});
    SimpleDataManager::RemoveMail(first);
    SimpleDataManager::ClaimMail(second);
    // Actions reach the server in the order of the calls, so the cleaning removes this notice but
    // not the one set after it. The mail download comes last and therefore sees the removal and
    // the claim.
    SimpleDataManager::SetNotification(1, "Stale", "", 5);
    SimpleDataManager::CleanNotification();
    // The ampersand, percent sign, plus and accented letter would change or split the parameters
    // if they were sent unescaped.
    SimpleDataManager::SetNotification(2, "Tea & cake", "100% + é", 60);

    const std::vector<EMailResult> mails = Await(SimpleDataManager::GetEMail());
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailId, second);
    EXPECT_THAT(mails[0].rewards, ElementsAre("gem|5"));
    EXPECT_EQ(mails[0].claimReward, 1);
    EXPECT_THAT(Store().Notices("ann"), ElementsAre(local::ServerStore::Notice{2, "Tea & cake", "100% + é",
                                                                               GameTime::Now().UnixSeconds() + 60}));
}

TEST_F(SimpleDataManagerTest, TheSameOverRealHttp)
{
    // The database lives in memory and the clock stands still, so the time checked after the
    // logins is known exactly.
    local::GameServer server(":memory:", Settings::Get(), ServerSecret(),
                             [] { return DateTime::FromUnixSeconds(1'900'000'000); });
    // Declared after the server it refers to, so it is destroyed first; being optional, it can
    // also be closed in mid-test.
    std::optional<local::Listener> listener;
    // Port 0 lets the system pick a free port, so the address has to be read back from the
    // listener.
    listener.emplace(server, local::ConfigHost(options.assetFolder / "cache"), "127.0.0.1", 0);
    const std::string address = listener->Address();
    SimpleDataManager::SetHost(address);
    // Simulated frames pass faster than real sockets answer, so each frame waits here for open
    // requests.
    engine->On(Phase::Storage).Subscribe(scope, [] { Http::WaitForRequests(20); });

    // Several logins, so that some query holds a "+" and some a "/".
    for (int i = 0; i < 5; ++i) {
        SignIn("ann");
        Login();
    }
    EXPECT_EQ(SystemTime::GetTime(), 1'900'000'000);
    // The list holds 2000 entries of 10 bytes, some 20 kB before escaping, so this covers a large
    // body as well as characters that have a meaning in a form.
    UserData record{.gold = "1", .reg = true, .ignoreEmailList = std::vector<std::string>(2000, "a&b=%20+é")};
    SimpleDataManager::SetUserData(record.ToJson(), true);
    // With false, the text holds only changed members: gold becomes "2" and the rest of the stored
    // record stays, as the comparison below shows.
    SimpleDataManager::SetUserData(R"({"gold":"2"})", false);
    record.gold = "2";
    EXPECT_TRUE(Await(SimpleDataManager::GetUserData())->ToJson() == record.ToJson());

    // version.json maps each file name to its MD5, which must match the bytes that the same host
    // serves.
    const Json digests = Json::Parse(Await(Http::Get(address + "Config_1/version.json")));
    EXPECT_EQ(Crypto::GetMD5(Await(Http::Get(address + "Config_1/tech.json"))), digests["tech.json"].AsString());

    // With the port closed, requests get no answer, and both the download and the login must
    // report that.
    listener.reset();
    EXPECT_THAT(Outcome(SimpleDataManager::GetUserData()), StartsWith("RequestServerError"));
    EXPECT_THAT(Outcome(SimpleDataManager::Login()), StartsWith("LoginError/RequestError"));
}

TEST_F(SimpleDataManagerTest, ABuiltInServerThatCannotOpenItsFileFailsTheLoginUntilItCan)
{
    const std::filesystem::path blocker = folder.Path() / "server.db";
    // A folder with the database file's name makes opening it fail.
    std::filesystem::create_directory(blocker);
    const local::BuiltInServer unwatched;
    EXPECT_THAT(Outcome(SimpleDataManager::Login()), StartsWith("LoginError/RequestError"));
    std::filesystem::remove(blocker);
    // The earlier failure is not kept: the next login tries the file again and succeeds.
    EXPECT_EQ(Outcome(SimpleDataManager::Login()), "ok");
}

} // namespace
} // namespace qb
