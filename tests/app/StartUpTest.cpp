#include "app/AppCenter.h"
#include "app/Game.h"
#include "app/RecordLoading.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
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
        Play("wait 5");
        CloseGame();
    }

    Json LocalCopy() const { return Json::Parse(Preferences::GetString(DataManager::LocalKey(id))); }

    void ChangeLocalCopy(const Json::Object& members) const
    {
        Json record = LocalCopy();
        for (const auto& [name, value] : members)
            record.Set(name, value);
        Preferences::SetString(DataManager::LocalKey(id), record.Dump());
    }

    // Plays until the loading screen shows a notice, and gives all that is on the screen.
    std::string Notice() { return Play("until TipPanel/TipYesButton 60\nscreen").Dump(); }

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
        at = events.find('"' + std::string(step) + '"', at);
        ASSERT_NE(at, events.npos) << step;
    }
}

TEST_F(StartUp, TakesTheLaterCopyUnlessTheServerInsists)
{
    PlayOnce();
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

TEST_F(StartUp, KeepsADamagedLocalCopyAndPlaysTheServers)
{
    PlayOnce();
    Preferences::SetString(DataManager::LocalKey(id), "{\"gem\":9");
    Launch();
    Play("expect gem == 77");
    EXPECT_EQ(Preferences::GetString(BackupKey(id, 1)), "{\"gem\":9");
    ExpectError("damaged");
}

TEST_F(StartUp, SavesNothingOfARecordThatCannotBePlayed)
{
    PlayOnce();
    const Json good = LocalCopy();
    for (const Json::Member& fault : {Json::Member{"gold", "much"}, Json::Member{"prestige_index", 99}}) {
        Preferences::SetString(DataManager::LocalKey(id), good.Dump());
        ChangeLocalCopy({fault, {"gem", 5}, {"last_save", later}});
        const Json stored = LocalCopy();

        StartGame();
        EXPECT_THAT(Notice(), HasSubstr("InitUserDataError"));
        Play("wait 10");
        CloseGame();
        EXPECT_EQ(LocalCopy(), stored);
        EXPECT_EQ(Server().DownloadRecord(id)["gem"], Json(77));
        ExpectError("InitUserDataError");
    }
}

TEST_F(StartUp, AnUnreadableServerCopyIsAnErrorAndNotANewPlayer)
{
    PlayOnce();
    Server().UpdateRecord(id, {{"gem", "many"}});
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("GetUserDataErrorServerDataGetFailed"));
    EXPECT_EQ(LocalCopy()["gem"], Json(77));
}

TEST_F(StartUp, AFailureShowsItsCodeAndTheRetryFindsTheRecord)
{
    PlayOnce();
    for (const HttpResponse& answer : {HttpResponse{.status = 503}, HttpResponse{.status = 200, .body = "<html>"}}) {
        StartGame();
        Scope outage;
        Http::Mount(outage, std::string(Settings::builtInGameHost), [answer](auto&, auto) { return answer; });
        // The account service is at the game host too, so the SDK's login is the first to fail.
        EXPECT_THAT(Notice(), HasSubstr("SDKLoginFailed"));
        outage.Clear();
        Play("tap TipPanel/TipYesButton\nready\nexpect gem == 77");
        CloseGame();
    }

    StartGame();
    Play("sdk login fail");
    EXPECT_THAT(Notice(), HasSubstr("SDKLoginFailed"));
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
    Play("until TipPanel/TipDesc 0");
    CloseGame();

    Server().SetBanned(id, false);
    Server().ForceUpdate(id, AppVersion());
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("new version"));
    Play("tap TipPanel/TipYesButton\nwait 10");
    EXPECT_FALSE(AppCenter::Instance()->IsLoadOver());
    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre(Settings::Get().storeUrl));
    CloseGame();

    Server().ForceUpdate(id, "");
    Launch();
    Play("expect gem == 77");
}

TEST_F(StartUp, AnEventThatIsNotAllThereGivesWayToTheMainScene)
{
    PlayOnce();
    ChangeLocalCopy({{"current_scene", 1}, {"last_save", later}});
    Launch();
    Play("expect current_scene == 0\nexpect gem == 77");
}

TEST_F(StartUp, ANewPlayerMetInTheEventBeginsInTheMainCentre)
{
    Launch("tests/saves/event.json");
    ASSERT_TRUE(SceneManager::Instance().IsEventScene());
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
    EXPECT_EQ(LocalCopy()["gem"], Json(80));
    EXPECT_EQ(Server().DownloadRecord(id)["gem"], Json(80));

    Launch();
    Server().ExpireSession(id);
    Play("away 1\nwait 5");
    Data().AddGem(3);
    CloseGame();
    EXPECT_EQ(LocalCopy()["gem"], Json(80));
}

TEST_F(StartUp, NobodyPlaysOnAFolderThatCanKeepNothing)
{
    Files::Replace(folder.Path() / "file", "");
    options.dataFolder = folder.Path() / "file" / "data";
    RestartEngine();
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("credential could not be stored"));
    CloseGame();
    ExpectError("nothing will be stored");
}

} // namespace
} // namespace qb
