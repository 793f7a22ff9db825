/*
 * Runs the whole game on damaged saves, server replies, config files, reward texts and requests.
 * The fixture first plays a stored game for a while and closes it, which leaves a record on the
 * device and on the server. A test then damages one input, prints the change, starts the game and
 * lets LoadAndPlay take it to play or to a notice. Most then start it once more, because what the
 * damaged run stored must still load.
 */
#include "app/AppCenter.h"
#include "app/Game.h"
#include "core/config/ConfigCache.h"
#include "core/config/ConfigFiles.h"
#include "core/data/DataManager.h"
#include "core/foundation/Crypto.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "fuzz/Mutator.h"
#include "local/SessionKey.h"
#include "local/server/BuiltInServer.h"
#include "local/server/ServerSecret.h"
#include "services/SDKManager.h"
#include "support/GameTest.h"

// Each test damages one thing that comes from outside. The game may refuse it, report it or play on, but it must not
// crash, hang or spoil the record. `scripts/soak` runs these with many more seeds.
namespace qb {
namespace {

// With Encipher, lets the mutator work on plain text, so the damage reaches the parser behind the
// cipher instead of failing in decryption.
std::string Decipher(const std::string& text)
{
    return Crypto::DecryptStringFromBytes_Aes_FromBase64(text);
}

std::string Encipher(const std::string& text)
{
    return Crypto::EncryptStringToBytes_Aes_ToBase64(text);
}

// The parameter seeds both the engine and the mutator, so a failing case can be repeated by its
// number.
struct Fuzz : GameTest, testing::WithParamInterface<int> {
    static local::GameServer& Server() { return Global<local::BuiltInServer>().Server(); }

    // A player some way into the game, known to the device and the server, with the game closed.
    void SetUp() override
    {
        // Has to come before the restart, which makes the engine anew from the options.
        options.seed = GetParam();
        RestartEngine();
        Launch(mutator.Pick(std::array{"tests/saves/early.json", "tests/saves/late.json"}));
        // Known once the game has been launched; LocalCopy builds its key from it.
        id = SDKManager::SDK_Ywid();
        Play("monkey 3");
        CloseGame();
    }

    std::string LocalCopy() const { return Preferences::GetString(DataManager::LocalKey(id)); }

    // Before anything can crash.
    void TellChange(std::string_view what) const { fmt::print(stderr, "damaged: {}{}\n", what, mutator.change); }

    // Loading ends in play or in a notice. Answers whether it was play.
    bool LoadAndPlay()
    {
        // Waits for whichever comes first. Reaching neither within the limit counts as a hang and
        // fails the test.
        EXPECT_TRUE(
            RunUntil([&] { return AppCenter::Instance()->IsLoadOver() || Tries("until TipPanel/TipDesc 0"); }, 90));
        const bool plays = AppCenter::Instance()->IsLoadOver();
        if (plays)
            Tries("monkey 8");
        CloseGame();
        // Reporting an error is an accepted answer to damage, so what was gathered is dropped
        // before the next start.
        errors.clear();
        return plays;
    }

    Mutator mutator{static_cast<std::uint64_t>(GetParam())};
    std::string id;
};

TEST_P(Fuzz, TheRecord)
{
    Json record = Json::Parse(LocalCopy());
    // Dates the local copy after the server's, so that loading has a reason to prefer the damaged
    // one.
    record.Set("last_save", "2100-01-01T00:00:00Z");
    Preferences::SetString(DataManager::LocalKey(id), mutator.Damage(record.Dump()));
    TellChange("record");
    const Json onServer = Server().Store().DownloadRecord(id);

    StartGame();
    if (LoadAndPlay()) {
        StartGame();
        EXPECT_TRUE(LoadAndPlay()) << "what was played has been stored in a form that cannot be";
    } else {
        // A refused record must not have been uploaded over the good one.
        EXPECT_EQ(Server().Store().DownloadRecord(id), onServer);
    }
}

TEST_P(Fuzz, AServerReply)
{
    const Json gems = Json::Parse(LocalCopy())["gem"];
    StartGame();
    Http::Mount(scope, std::string(Settings::builtInGameHost),
                [this, sound = mutator.Below(3)](const HttpRequest& request, std::string_view path) mutable {
                    HttpResponse response = Server().Handle(request, path);
                    if (sound-- == 0) {
                        response.body = Encipher(mutator.Damage(Decipher(response.body)));
                        TellChange("reply");
                    }
                    return response;
                });
    if (!LoadAndPlay()) {
        // When the game did not get as far as play, the gems stored on the device must be what
        // they were.
        EXPECT_EQ(Json::Parse(LocalCopy())["gem"], gems);
    }
    StartGame();
    EXPECT_TRUE(LoadAndPlay());
}

TEST_P(Fuzz, ATableOrTheTexts)
{
    // Zero picks the texts, another draw one of the tables.
    const std::string name(mutator.Below(8) ? mutator.Pick(ConfigFiles::Files) : "Lang.txt");
    const std::filesystem::path file = ConfigCache::GetPath(name);
    const std::string sound = Files::Read(file);
    Files::Replace(file,
                   ConfigFiles::IsEncrypted(name) ? Encipher(mutator.Damage(Decipher(sound))) : mutator.Damage(sound));
    TellChange(name);

    StartGame();
    // The host answers with a failure, so no fresh download can replace the damaged file during
    // this run.
    Http::Mount(scope, std::string(Settings::builtInConfigHost),
                [](auto&, auto) { return HttpResponse{.status = 503}; });
    LoadAndPlay();
    StartGame();
    EXPECT_TRUE(LoadAndPlay()) << "the record has not outlived the table";
}

TEST_P(Fuzz, RewardTexts)
{
    constexpr std::array texts{"profit|1|1.5|60",
                               "profitExt|0|2|90",
                               "reduceUpgradeGenCost|1|0.2",
                               "reducePrestigeCost|0.2",
                               "reduceUpgradeStockCost|0.2",
                               "increaseWorkerSpeed|1.2",
                               "addToGems|5",
                               "addGold|500",
                               "product|90",
                               "addToCard|1|2",
                               "addToBox|Gem|2",
                               "offlineRevenue|0.5",
                               "addBuffGroup|1",
                               "addMultipleIncome|2",
                               "addToCoupon|3"};
    Launch();
    for (int i = 0; i < 10; ++i) {
        const std::string_view sound = mutator.Pick(texts);
        // Only the part from the first bar on is damaged. "addGold|500" keeps "addGold", so the
        // damage falls on the values and not on the lookup of the kind.
        const std::size_t kind = sound.find('|');
        const std::string text = std::string(sound.substr(0, kind)) + mutator.Damage(std::string(sound.substr(kind)));
        TellChange(sound);
        // A null booster means the text was refused. One that was read must also be able to take
        // effect, and the effects of all ten rounds add up in one game.
        if (const BoosterPtr booster = BoosterManager::TryFromString(text))
            Guard("reward", [&] { BoosterManager::TakeEffect(*booster); });
    }
    LoadAndPlay();
    StartGame();
    EXPECT_TRUE(LoadAndPlay());
}

TEST_P(Fuzz, RequestsToTheServer)
{
    const Settings& settings = Settings::Get();
    const Json others = Server().Store().DownloadRecord(id);
    const std::string login = "aes/login/yarrowin?";
    // A valid key for a second player, so that requests can change a record while the first
    // player's must stay untouched.
    const std::string key =
        "ywsession=" + local::MakeSessionKey("stranger", local::ServerSecret::In(Engine::Get().Options().dataFolder));
    const std::array<QueueRequestItem, 6> actions{{{"/user/update", R"(s={"gem":1,"generators.0.id":2,"a":{"b":[1]}})"},
                                                   {"/user/getAll", ""},
                                                   {"/loamwick/sendNotification", "id=1&time=60&title=a&message=b"},
                                                   {"/mail/get", ""},
                                                   {"/mail/claim", "id=1"},
                                                   {"/mail/remove", "id=1"}}};
    for (int i = 0; i < 100; ++i) {
        // A key damaged down to nothing cannot even be enciphered; it is sent as it is.
        const std::string damagedKey = mutator.Damage(key);
        Server().Handle({}, login + (damagedKey.empty() ? damagedKey : Encipher(damagedKey)));
        // A sound login each round supplies the current number and session, without which the
        // batch below could be turned away before its data is looked at.
        const Json session = Json::Parse(Decipher(Server().Handle({}, login + Encipher(key)).body))["data"];
        QueueRequest batch{.iq = static_cast<int>(session["iq"].AsInt()),
                           .session = session["session"].AsString(),
                           .data = {mutator.Pick(actions)}};
        batch.data[0].data = mutator.Damage(batch.data[0].data);
        // Signed after the damage, so the signature matches and the broken data gets through to
        // the action.
        batch.sig = batch.Signature(settings.sigSalt);
        // Rounds 0, 3, 6 and so on damage the whole body as well, signature included.
        const std::string body = i % 3 ? ToJson(batch) : mutator.Damage(ToJson(batch));
        const HttpResponse response =
            Server().Handle({.method = HttpMethod::Post, .body = Encipher(body)}, "aes/queue");
        // However broken the request, the reply must still be readable and say whether it
        // succeeded.
        EXPECT_TRUE(Json::Parse(Decipher(response.body))["success"].IsBool()) << body;
        EXPECT_TRUE(Server().Store().DownloadRecord("stranger").IsObject());

        // Whatever a damaged request for a key says, the one player who has a credential here is given no key.
        const std::string request = mutator.Damage(ToJson(local::KeyRequest{.uid = id, .credential = "guess"}));
        const Json minted = Json::Parse(
            Decipher(Server()
                         .Handle({.method = HttpMethod::Post, .body = request.empty() ? request : Encipher(request)},
                                 local::keyPath)
                         .body));
        // A key that starts with the player's id and a dot would belong to that player; a success
        // for some other uid is allowed.
        EXPECT_FALSE(minted["success"].AsBool() && minted["data"]["session"].AsString().starts_with(id + "."))
            << request;
    }
    // None of the hundred rounds may have changed the first player's record.
    EXPECT_EQ(Server().Store().DownloadRecord(id), others);
}

int Seeds()
{
    // Unset gives seeds 0 and 1. Text that is not a number becomes 0, which leaves the range
    // empty.
    const char* asked = std::getenv("FUZZ_SEEDS");
    return asked ? std::atoi(asked) : 2;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Fuzz, testing::Range(0, Seeds()));

} // namespace
} // namespace qb
