/*
 * Tests the way from a closed game to a ready one: consent, the order of the steps, the choice
 * between the device's copy of the record and the server's, and the notices for a start that can't
 * go on. Many tests call PlayOnce to leave both copies at 77 gems, alter one or both while the
 * game is closed, start again, and tell by the gems which copy was played. They use StartGame
 * where loading may stop at a notice, and Launch where it should go through.
 */
#include "app/AppCenter.h"
#include "app/Game.h"
#include "app/RecordLoading.h"
#include "core/config/HotUpdateManager.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/Crypto.h"
#include "core/foundation/Settings.h"
#include "engine/core/Time.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Desktop.h"
#include "local/server/BuiltInServer.h"
#include "services/SDKManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

using testing::HasSubstr;

struct StartUp : GameTest {
    static DataManager& Data() { return DataManager::Instance(); }
    static local::ServerStore& Server() { return Global<local::BuiltInServer>().Server().Store(); }

    // Leaves a player with 77 gems on the device and on the server, and the game closed.
    void PlayOnce()
    {
        Launch();
        id = SDKManager::SDK_Ywid();
        Data().gem.Set(77);
        Data().TutorialSaveDataToServer();
        // Gives the upload time to reach the server, so that both copies agree before a test
        // alters one.
        Play("wait 5");
        CloseGame();
    }

    Json LocalCopy() const { return Json::Parse(Preferences::GetString(DataManager::LocalKey(id))); }

    // Replaces only the members given. Use it while the game is closed, as a running game holds
    // its own record and may store that over the change.
    void ChangeLocalCopy(const Json::Object& members) const
    {
        Json record = LocalCopy();
        for (const auto& [name, value] : members)
            record.Set(name, value);
        Preferences::SetString(DataManager::LocalKey(id), record.Dump());
    }

    // Plays until the loading screen shows a notice, and gives all that is on the screen.
    std::string Notice() { return Play("until TipPanel/TipYesButton 60\nscreen").Dump(); }

    // Far ahead of the test's clock, so a copy with this date counts as later than one the game
    // has just saved.
    const Json later = "2100-01-01T00:00:00Z";
    std::string id;
};

TEST_F(StartUp, WaitsForConsentOnceAndIsThenReadyWithinFiveSeconds)
{
    StartGame();
    Play("wait 20\ntap PrivacyPanel/PolicyButton");
    EXPECT_FALSE(AppCenter::Instance()->IsLoadOver());
    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre(Settings::Get().privacyPolicyUrl));
    Play("ready");
    CloseGame();

    StartGame();
    // The frame count rules out the moment before the first frames, when no screen may be showing
    // because nothing has begun.
    EXPECT_TRUE(RunUntil([] { return !AppCenter::Instance()->IsShowingScreen() && Time::Frame() > 1; }, 5));
}

TEST_F(StartUp, RecordsItsStepsInOrder)
{
    Launch();
    EXPECT_LE(Time::Now(), 5);
    RunFrames(2);
    const std::string events = Files::Read(folder.Path() / "analytics.jsonl");
    std::size_t at = 0;
    for (const char* step :
         {"Begin", "CheckNet", "InstallSDK", "TryCheckConfig", "HandleConfig", "SimpleLogin", "LoadUserData",
          "UnlockGen", "InitView", "PrivacyPolicy", "StartGameOver", "UserStatus", "Complete", "LoadingComplete"}) {
        // Each search starts at the last hit, so a step that was logged too early is not found,
        // while other events may lie between. The opening quote keeps "Complete" from matching
        // inside "LoadingComplete".
        at = events.find('"' + std::string(step) + '"', at);
        ASSERT_NE(at, events.npos) << step;
    }
}

TEST_F(StartUp, TakesTheLaterCopyUnlessTheServerInsists)
{
    PlayOnce();
    // Three starts follow. An older device copy loses to the server's 77, a later one wins with 2,
    // and a later one still loses to the server's 4 once the server insists.
    ChangeLocalCopy({{"gem", 1}, {"last_save", "2001-01-01T00:00:00Z"}});
    Launch();
    Play("expect gem == 77");
    CloseGame();

    ChangeLocalCopy({{"gem", 2}, {"last_save", later}});
    Launch();
    Play("expect gem == 2");
    CloseGame();

    ChangeLocalCopy({{"gem", 3}, {"last_save", later}});
    Server().UpdateRecord(id, {{"gem", 4}});
    Server().ForceUpdate(id, "0.1"); // any ruling of the operator makes the server insist
    Launch();
    Play("expect gem == 4\nexpect __RESOLVED == false");
}

// A save that only the device has must win at the next start over the copy that was sent before it, though both were
// made in one frame, or the date was set back in between.
TEST_F(StartUp, ASaveThatOnlyTheDeviceHasOutlivesAKill)
{
    PlayOnce();
    ChangeLocalCopy({{"new_user", false}, {"last_save", later}});
    // Without a shift both saves can bear the same time; with -3600 the second is dated an hour
    // before the first. The date alone can't tell which is newer in either case.
    for (const std::int64_t shift : {0, -3600}) {
        SCOPED_TRACE(shift);
        Launch();
        Data().gem.Set(100);
        Data().TutorialSaveDataToServer();
        // As though the upload had reached the server in the same frame.
        Server().UpdateRecord(id, LocalCopy().AsObject());
        clock.Shift(shift);
        Data().gem.Set(101);
        Data().SaveDataCache();
        ASSERT_TRUE(Preferences::Save());
        // The engine is restarted without CloseGame, which would store the record and send it, and
        // so hide a save that never left the device.
        RestartEngine();
        Launch();
        Play("expect gem == 101");
        CloseGame();
    }
}

// A downloaded set that matches its digest, and on which a new player could start, but which lacks rows that this
// device's player stands on, is refused: the player plays on the set in use.
TEST_F(StartUp, ADownloadedSetThatThePlayersRecordCannotStandOnIsRefused)
{
    PlayOnce();
    ChangeLocalCopy({{"new_user", false}, {"van_cargo_level", 2}, {"last_save", later}});
    // Both copies stand on level 2, so whichever is chosen needs a row that the downloaded table
    // lacks.
    Server().UpdateRecord(id, {{"van_cargo_level", 2}});
    const std::string& secret = Settings::Factory().aesSecret;
    const Json table = Json::Parse(
        Crypto::DecryptStringFromBytes_Aes_FromBase64(Files::Read(Files::AssetPath("cache/van_cargo.json")), secret));
    // Only row 1 of the shipped table is kept. It is encrypted with the game's own secret and
    // listed below with its true digest, so neither gives a reason to refuse the set.
    const std::string bytes =
        Crypto::EncryptStringToBytes_Aes_ToBase64(Json(Json::Object{{"1", table["1"]}}).Dump(), secret);
    const std::map<std::string, std::string> hosted{
        {"van_cargo.json", bytes},
        {"version.json", Json(Json::Object{{"van_cargo.json", Crypto::GetMd5Hash(bytes)}}).Dump()}};
    Server(); // mounted first, so that the host below answers
    Http::Mount(scope, HotUpdateManager::Host(), [&](const HttpRequest&, std::string_view path) {
        const auto file = hosted.find(std::string(path));
        return file == hosted.end() ? HttpResponse{404} : HttpResponse{200, file->second};
    });
    std::string log;
    Log::Messages().Subscribe(scope, [&](LogLevel, std::string_view message) { log += std::string(message) + "\n"; });
    StartGame();
    ASSERT_TRUE(RunUntil([] { return AppCenter::Instance()->IsLoadOver(); }, 60)) << Notice();
    Play("expect van_cargo_level == 2");
    EXPECT_THAT(log, HasSubstr("The downloaded config is refused"));
}

TEST_F(StartUp, KeepsADamagedLocalCopyAndPlaysTheServers)
{
    PlayOnce();
    Preferences::SetString(DataManager::LocalKey(id), "{\"gem\":9");
    Launch();
    Play("expect gem == 77");
    // The text that could not be parsed is kept letter for letter under the first backup key,
    // though the server's copy is played in its place.
    EXPECT_EQ(Preferences::GetString(BackupKey(id, 1)), "{\"gem\":9");
    ExpectError("damaged");
}

TEST_F(StartUp, ACopyThatCannotBePlayedGivesWayToTheOtherAndIsKept)
{
    PlayOnce();
    const Json good = LocalCopy();
    // All of these are sound JSON: a text where a number belongs, and two numbers that the game
    // can't play on.
    const Json::Member faults[] = {{"gold", "much"}, {"prestige_index", 99}, {"van_count_level", 0}};
    int number = 0;
    for (const Json::Member& fault : faults) {
        // The device's copy is the later one, but cannot be played: the server's is.
        Preferences::SetString(DataManager::LocalKey(id), good.Dump());
        ChangeLocalCopy({fault, {"gem", 5}, {"last_save", later}});
        const std::string broken = Preferences::GetString(DataManager::LocalKey(id));
        Launch();
        Play("expect gem == 77");
        // The number grows with each fault, so a later broken copy must not overwrite the backup
        // of an earlier one.
        EXPECT_EQ(Preferences::GetString(BackupKey(id, ++number)), broken);
        CloseGame();
        // Closing has stored the record that was played, so the broken copy is no longer the one
        // in use.
        EXPECT_EQ(LocalCopy()["gem"], Json(77));
        ExpectError("InitUserDataError");
    }

    // The other way round, also with a field that does not read at all.
    const Json::Member serverFaults[] = {{"prestige_index", 99}, {"gem", "many"}};
    // The server's broken copies are kept under keys of their own, which count from 1 again.
    number = 0;
    for (const Json::Member& fault : serverFaults) {
        // The device's copy is by far the older one here, so it can win only because the server's
        // can't be played.
        ChangeLocalCopy({{"gem", 6}, {"last_save", "2001-01-01T00:00:00Z"}});
        Server().UpdateRecord(id, {fault});
        const std::string broken = Server().DownloadRecord(id).Dump();
        Launch();
        Play("expect gem == 6");
        EXPECT_EQ(Json::Parse(Preferences::GetString(ServerBackupKey(id, ++number))), Json::Parse(broken));
        Play("wait 10");
        CloseGame();
        // Playing the device's copy must also mend the server's: it now has the 6 gems and the
        // prestige_index from before the fault.
        EXPECT_EQ(Server().DownloadRecord(id)["gem"], Json(6));
        EXPECT_EQ(Server().DownloadRecord(id)["prestige_index"], good["prestige_index"]);
        Server().UpdateRecord(id, {{"gem", 77}});
    }

    // Except that a ban stays a ban.
    Server().UpdateRecord(id, {{"prestige_index", 99}});
    // By the rounds above, an unplayable server copy would give way to the good one on the device.
    // The ban has to hold all the same, and the upload that mends a record must not wipe it out.
    Server().SetBanned(id, true);
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("suspended"));
    Play("wait 10");
    EXPECT_FALSE(AppCenter::Instance()->IsLoadOver());
    CloseGame();
    EXPECT_TRUE(Server().DownloadRecord(id)["ban_user"].AsBool());
    ExpectError("InitUserDataError");
    ExpectError("cannot be read");
}

TEST_F(StartUp, WithNoCopyToPlayItSaysSoInWordsAndTheRetryPlaysTheMendedOne)
{
    PlayOnce();
    const Json good = LocalCopy();
    ChangeLocalCopy({{"prestige_index", 99}, {"last_save", later}});
    // Taken before the start, to show afterwards that the failed loading has changed nothing on
    // the device.
    const Json stored = LocalCopy();
    Server().UpdateRecord(id, {{"gold", "lots"}, {"gem", 8}});
    StartGame();
    const std::string notice = Notice();
    EXPECT_THAT(notice, HasSubstr("can't be opened"));
    // The player is told neither the internal name of the error nor the value that caused it.
    EXPECT_THAT(notice, testing::Not(HasSubstr("Error")));
    EXPECT_THAT(notice, testing::Not(HasSubstr("lots")));
    Play("wait 10");
    // Time spent at the notice must leave both copies as they were, since a save from here would
    // overwrite what can still be mended.
    EXPECT_EQ(LocalCopy(), stored);
    EXPECT_EQ(Server().DownloadRecord(id)["gold"], Json("lots"));
    Play("shot " + (folder.Path() / "no-copy.png").string());

    // Only the server's gold is put right, while the device's copy still has its prestige_index of
    // 99. The 8 gems therefore show that the retry fetched the server's record again.
    Server().UpdateRecord(id, {{"gold", good["gold"]}});
    Play("tap TipPanel/TipYesButton\nready\nexpect gem == 8");
    CloseGame();
    EXPECT_EQ(LocalCopy()["gem"], Json(8));
    ExpectError("InitUserDataError");
}

TEST_F(StartUp, AnUnreadableServerCopyIsNeverANewPlayer)
{
    PlayOnce();
    // With nothing on the device and an unreadable record on the server, this could be taken for a
    // first start. A fresh record saved now would destroy the player's progress, so neither side
    // may be written.
    Preferences::DeleteKey(DataManager::LocalKey(id));
    Server().UpdateRecord(id, {{"gem", "many"}});
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("can't be opened"));
    Play("wait 10");
    EXPECT_EQ(Server().DownloadRecord(id)["gem"], Json("many"));
    EXPECT_FALSE(Preferences::HasKey(DataManager::LocalKey(id)));
    ExpectError("cannot be read");
}

TEST_F(StartUp, AFailureIsToldInWordsAndTheRetryFindsTheRecord)
{
    PlayOnce();
    // The second answer reports success but carries a page instead of JSON, and must count as a
    // failure just like the 503.
    for (const HttpResponse& answer : {HttpResponse{.status = 503}, HttpResponse{.status = 200, .body = "<html>"}}) {
        StartGame();
        Scope outage;
        // Mounted after the start, so that it answers in place of the built-in server until the
        // scope is cleared.
        Http::Mount(outage, std::string(Settings::builtInGameHost), [answer](auto&, auto) { return answer; });
        EXPECT_THAT(Notice(), HasSubstr("couldn't sign you in"));
        outage.Clear();
        Play("tap TipPanel/TipYesButton\nready\nexpect gem == 77");
        CloseGame();
    }

    StartGame();
    Play("sdk login fail");
    EXPECT_THAT(Notice(), HasSubstr("couldn't sign you in"));
    Play("tap TipPanel/TipYesButton\nready\nexpect gem == 77");
}

TEST_F(StartUp, ABanAndAForcedUpdateStopItForGood)
{
    PlayOnce();
    Server().SetBanned(id, true);
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("suspended"));
    Play("tap TipPanel/TipYesButton\nwait 10");
    EXPECT_FALSE(AppCenter::Instance()->IsLoadOver());
    // The notice is still up after the tap, so a banned player has no way past it.
    Play("until TipPanel/TipDesc 0");
    CloseGame();

    Server().SetBanned(id, false);
    Server().ForceUpdate(id, AppVersion());
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("new version"));
    Play("tap TipPanel/TipYesButton\nwait 10");
    EXPECT_FALSE(AppCenter::Instance()->IsLoadOver());
    // The tap on the update notice leads to the store, and the game still doesn't go on.
    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre(Settings::Get().storeUrl));
    CloseGame();

    // An empty version lifts the forced update, and the player gets in again with the record
    // unharmed.
    Server().ForceUpdate(id, "");
    Launch();
    Play("expect gem == 77");
}

TEST_F(StartUp, AnEventThatIsNotAllThereGivesWayToTheMainScene)
{
    PlayOnce();
    // Names scene 1 without adding the data of an event, so the start has to fall back to scene 0
    // and keep the gems.
    ChangeLocalCopy({{"current_scene", 1}, {"last_save", later}});
    Launch();
    Play("expect current_scene == 0\nexpect gem == 77");
}

TEST_F(StartUp, ANewPlayerMetInTheEventBeginsInTheMainCentre)
{
    Launch("tests/saves/event.json");
    ASSERT_TRUE(SceneManager::Instance().IsEventScene());
    // One copy is missing and the other is blank, which makes a new player, while SceneManager
    // still holds the event. The starting values must come from the main scene nonetheless.
    const std::shared_ptr<UserData> record = ChooseRecord(nullptr, std::make_shared<UserData>());
    EXPECT_EQ(record->gem, 10);
    EXPECT_TRUE(record->optional_tutorial);
}

TEST_F(StartUp, ClosingStoresTheRecordAndSendsItUnlessTheSessionHasExpired)
{
    PlayOnce();
    ChangeLocalCopy({{"new_user", false}, {"last_save", later}});
    Launch();
    Data().AddGem(3);
    CloseGame();
    // The 77 gems and the 3 just added make 80, both on the device and on the server.
    EXPECT_EQ(LocalCopy()["gem"], Json(80));
    EXPECT_EQ(Server().DownloadRecord(id)["gem"], Json(80));

    Launch();
    Server().ExpireSession(id);
    // Coming back after a second away lets the game find out that its session has expired. The 3
    // gems added after that are not kept, so the device stays at 80 instead of going to 83.
    Play("away 1\nwait 5");
    Data().AddGem(3);
    CloseGame();
    EXPECT_EQ(LocalCopy()["gem"], Json(80));
}

TEST_F(StartUp, AnExpiredSessionStaysExpiredUntilTheGameQuits)
{
    PlayOnce();
    ChangeLocalCopy({{"new_user", false}, {"last_save", later}});
    Launch();
    Server().ExpireSession(id);
    Play("away 1\nuntil WarningPanel 10");
    int logins = 0;
    // Subscribed after the launch has logged in, so only further logins are counted.
    SimpleDataManager::LoggedIn().Subscribe(scope, [&] { ++logins; });
    // Long enough away for a reboot, which logs in again.
    Play("away 90000\nwait 20");
    // Makes sure that the new login took place, without which the checks below would prove little.
    ASSERT_GE(logins, 1);
    Data().AddGem(3);
    Play("wait 20\nuntil WarningPanel 1");
    CloseGame();
    // The new login must not revive the expired session: the 3 gems reach neither the device nor
    // the server.
    EXPECT_EQ(LocalCopy()["gem"], Json(77));
    EXPECT_EQ(Server().DownloadRecord(id)["gem"], Json(77));
}

TEST_F(StartUp, NobodyPlaysOnAFolderThatCanKeepNothing)
{
    // A plain file stands where a folder is needed, so the data folder below it can't be created.
    // The engine is restarted to take up the changed option.
    Files::Replace(folder.Path() / "file", "");
    options.dataFolder = folder.Path() / "file" / "data";
    RestartEngine();
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("couldn't sign you in"));
    CloseGame();
    ExpectError("nothing will be stored");
}

} // namespace
} // namespace qb
