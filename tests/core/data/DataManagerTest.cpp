#include "core/data/DataManager.h"

#include "core/config/ProgressConfigs.h"
#include "core/config/ShopConfigs.h"
#include "core/data/DataTest.h"
#include "core/data/SceneManager.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/ManagerStarter.h"
#include "engine/storage/Preferences.h"

#include <limits>

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DataManagerTest : public DataTest, ManagerStarter {
protected:
    DataManagerTest()
    {
        Port<ManagerStarter>::Provide(scope, *this);
        Login();
        Load(Record());
    }

    static DataManager& Data() { return DataManager::Instance(); }

    static std::shared_ptr<UserData> Record()
    {
        return UserData::Parse(
            R"({"reg":true,"gem":10,"gold":"100","max_gold":"200","prestige_index":1,"van_cargo_level":1,
                                 "van_count_level":1,"conveyor_level":1})");
    }

    // Loads as the app does, and forgets the save that this makes.
    void Load(std::shared_ptr<UserData> record)
    {
        Data().InitUserData(std::move(record));
        Data().InitDataEvent();
        Flush();
        batches.clear();
    }

    void EnterEvent()
    {
        Data().ResetEventSceneTime({10, 20, 30});
        Data().mainUserData->event_userdata = Record();
        Data().SelectScene(SceneType::EventScene);
        SceneManager::Instance().currentScene = SceneType::EventScene;
        Load(Data().mainUserData);
    }

    static Json OnDevice(std::string player = "ann")
    {
        return Json::Parse(Preferences::GetString("local_" + player, "null"));
    }

    void SaveInEveryLockedWay()
    {
        Data().SaveData();
        RunSeconds(saveDelay + 1);
        Data().SaveDataToServer();
        Data().SaveDataCache();
        Data().SaveCashToServer();
        Flush();
    }

    void StartManagers() override { managers(); }

    std::function<void()> managers = [] {};
};

TEST_F(DataManagerTest, CurrenciesAndTheirSigns)
{
    Data().AddGold(-150.0);
    Data().UseGold(-30);
    Data().AddGold(BigDouble(-20));
    EXPECT_THROW(Data().AddGold(std::nan("")), std::exception);
    EXPECT_EQ(Data().userData->gold, "200");
    EXPECT_EQ(Data().userData->max_gold, "250");

    Data().AddGem(-3);
    Data().UseGem(5, false);
    Data().CheckFromOffline(-2, true);
    EXPECT_EQ(Data().userData->gem, 11);
    Data().AddGem(INT32_MIN);
    EXPECT_EQ(Data().gem.Get(), INT32_MAX);

    Data().AddCoupon(3);
    Data().AddCoupon(-2);
    Data().UseCoupon();
    Data().UseCoupon();
    EXPECT_EQ(Data().userData->coupon, 0);
}

TEST_F(DataManagerTest, TheIncomeMultiplierFollowsItsParts)
{
    std::vector<int> totals;
    Data().totalMultipleIncomeA.Subscribe(scope, [&](int total) { totals.push_back(total); });
    Data().multipleIncomeA.Set(1);
    Data().buffMultipleIncomeA.Set(2);
    Data().doubleIncome.Set(true);
    EXPECT_THAT(totals, ElementsAre(1, 3, 6));

    Load(Data().mainUserData);
    EXPECT_EQ(Data().totalMultipleIncomeA.Get(), 2) << "buffs start anew with each load";
}

TEST_F(DataManagerTest, EachLoadHasFreshMirrorsThatWriteBackFromInitDataEvent)
{
    const auto old = Data().mainUserData;
    int heard = 0;
    Data().gem.OnChange(scope, [&] { ++heard; });
    managers = [] {
        Data().gem.Set(77);
        Data().taskData.Set(4, 5);
    };
    Data().InitUserData(Record());
    EXPECT_EQ(OnDevice()["gem"], Json(10));
    EXPECT_EQ(OnDevice()["task_data"]["4"], Json(5));
    EXPECT_EQ(OnDevice()["user_id"], Json("ann"));
    EXPECT_EQ(OnDevice()["lastVersion"], Json(AppVersion()));

    Data().InitDataEvent();
    EXPECT_EQ(Data().mainUserData->gem, 77);
    EXPECT_EQ(old->gem, 10);
    EXPECT_EQ(heard, 0);
}

TEST_F(DataManagerTest, ALoadThatFailsSavesNothing)
{
    const Json before = OnDevice();
    const std::function<void(UserData&)> faults[] = {
        [](UserData& record) { record.gold = "plenty"; },
        [](UserData& record) { record.gold = "NaN"; },
        [](UserData& record) { record.max_gold = ""; },
        [](UserData& record) { record.prestige_index = 0; },
        [](UserData& record) { record.prestige_index = ConfigManager::GetPrestigeCount() + 1; },
        [](UserData& record) { record.van_cargo_level = std::numeric_limits<int>::min(); },
        [](UserData& record) { record.van_count_level = 0; },
        [](UserData& record) { record.conveyor_level = 1 << 20; },
        [this](UserData&) {
            managers = [] {
                Data().SaveDataToServer();
                throw std::runtime_error("a manager fails");
            };
        },
    };
    Data().SaveData();
    for (const auto& spoil : faults) {
        const auto record = Record();
        spoil(*record);
        EXPECT_THROW(Data().InitUserData(record), std::runtime_error);
        Data().TutorialSaveDataToServer();
        SaveInEveryLockedWay();
    }
    EXPECT_EQ(OnDevice(), before);
    EXPECT_THAT(batches, IsEmpty());
}

TEST_F(DataManagerTest, ABurstOfSavesEndsInOneThatOutlastsARestart)
{
    for (int i = 0; i < 10; ++i) {
        Data().AddGem(1);
        Data().SaveData();
        RunSeconds(saveDelay - 0.5);
    }
    EXPECT_EQ(OnDevice()["gem"], Json(10));
    RunSeconds(1);
    const Json saved = OnDevice();
    EXPECT_EQ(saved["gem"], Json(20));
    Flush();
    EXPECT_THAT(SentActions(), ElementsAre("/user/update s=" + saved.Dump()));

    Data().SaveData();
    Data().SaveDataToServer();
    RunSeconds(saveDelay + batchDelay + 1);
    EXPECT_EQ(SentActions().size(), 2u) << "an immediate save cancels the pending one";

    RestartWith("{}");
    Login();
    EXPECT_EQ(Await(SimpleDataManager::GetUserData())->ToJson(), OnDevice().Dump());
}

TEST_F(DataManagerTest, TheTwoLocksAreApart)
{
    Data().AddGem(1);
    Data().LockSaveData = Data().sessionExpired = true;
    // A later login, such as a reboot's, leaves the session expired.
    Login();
    SaveInEveryLockedWay();
    Data().TutorialSaveDataToServer();
    Flush();
    EXPECT_TRUE(Data().sessionExpired);
    EXPECT_EQ(OnDevice()["gem"], Json(10));
    EXPECT_THAT(batches, IsEmpty());

    Data().LockSaveData = false;
    Data().sessionExpired = true;
    SaveInEveryLockedWay();
    Data().TutorialSaveDataToServer();
    Flush();
    EXPECT_EQ(OnDevice()["gem"], Json(10));
    EXPECT_THAT(batches, IsEmpty());

    Data().LockSaveData = true;
    Data().sessionExpired = false;
    Data().TutorialSaveDataToServer();
    Flush();
    EXPECT_EQ(OnDevice()["gem"], Json(11));
    EXPECT_EQ(Store().DownloadRecord("ann")["gem"], Json(11));
}

TEST_F(DataManagerTest, ARecordNeverReachesAnotherAccount)
{
    Data().SaveDataToServer();
    Data().AddGem(1);
    Data().SaveData();
    SignIn("bob");
    Login();
    RunSeconds(saveDelay + 1);
    EXPECT_EQ(OnDevice()["gem"], Json(10)) << "the pending save was cancelled";

    SaveInEveryLockedWay();
    Load(Data().mainUserData);
    EXPECT_EQ(OnDevice()["gem"], Json(11));
    EXPECT_TRUE(OnDevice("bob").IsNull());
    EXPECT_EQ(Store().DownloadRecord("bob").Dump(), R"({"reg":false})");

    Load(Record());
    EXPECT_EQ(OnDevice("bob")["user_id"], Json("bob"));
    EXPECT_EQ(Store().DownloadRecord("bob")["user_id"], Json("bob"));
}

TEST_F(DataManagerTest, GoldBelongsToTheRecordBeingPlayedAndGemsToTheMainOne)
{
    EnterEvent();
    EXPECT_EQ(SceneManager::Instance().SceneName(), "EventScene_1");
    Data().AddGold(5.0);
    Data().AddGem(5);
    Data().SelectScene(SceneType::MainScene);
    Data().SaveCashToServer();
    const Json saved = OnDevice();
    EXPECT_EQ(saved["gold"], Json("100"));
    EXPECT_EQ(saved["gem"], Json(15));
    EXPECT_EQ(saved["event_userdata"]["gold"], Json("105"));
    EXPECT_EQ(saved["event_userdata"]["gem"], Json(10));
    Flush();
    EXPECT_THAT(SentActions(), ElementsAre(R"(/user/update s={"event_userdata.gold":"105"})"));

    SceneManager::Instance().currentScene = SceneType::MainScene;
    Load(Data().mainUserData);
    Data().SelectScene(SceneType::EventScene);
    Data().SaveCashToServer();
    Flush();
    EXPECT_THAT(SentActions(), ElementsAre(R"(/user/update s={"gold":"100"})"));
}

TEST_F(DataManagerTest, ARebuildResetsTheCentreAndKeepsTheRest)
{
    Data().vanCargoLevel.Set(9);
    Data().conveyorOutStock.Set(9);
    Data().AddCoupon(2);
    Data().userData->generators = {{.id = 1}, {.id = 2}};
    Data().userData->cards = {{1, 2, 3}};
    Data().RebuildUserData({.gem = 99,
                            .gold = "3",
                            .van_cargo_level = 1,
                            .van_count_level = 1,
                            .generators = {{.id = 1}},
                            .conveyor_level = 1});

    EXPECT_EQ(Data().gold.Get(), BigDouble::Parse(ConfigManager::GetPrestigeConfig(2).startup_coins));
    const auto saved = UserData::Parse(OnDevice().Dump());
    EXPECT_EQ(std::tuple(saved->prestige_index, saved->max_gold, saved->van_cargo_level, saved->conveyor_out_stock),
              std::tuple(2, "3", 1, 0));
    EXPECT_EQ(std::tuple(saved->generators.size(), saved->cards.size(), saved->gem, saved->coupon),
              std::tuple(1u, 1u, 10, 2));

    Data().userData->prestige_index = ConfigManager::GetPrestigeCount();
    const std::string atTheTop = Data().userData->ToJson();
    EXPECT_THROW(Data().RebuildUserData({}), std::runtime_error);
    EXPECT_EQ(Data().userData->ToJson(), atTheTop);
}

TEST_F(DataManagerTest, CountersGoByTheServersClock)
{
    const DateTime evening(2030, 5, 1, 23, 0, 0, DateTimeKind::Utc);
    SystemTime::SetTime(evening.SinceUnixEpoch().TotalMilliseconds());
    Data().AddSpinTimes();
    EXPECT_EQ(Data().AddSpinTimes(), 2);
    EXPECT_EQ(Data().GetNextSpinRefresh(), TimeSpan::FromHours(1));

    EXPECT_EQ(Data().GetPackageBuyDate(4).ToString(), "1970-01-01T00:00:00");
    Data().AddPackageShowNum(4);
    EXPECT_EQ(Data().AddPackageBuyNum(4), 1);
    EXPECT_EQ(Data().GetPackageBuyDate(4), evening) << "the device's clock is years behind";
    EXPECT_FALSE(Data().IsCanBuyPackage({.id = 4, .times_limit = 1}));

    Misc().showJumpAppIcon = true;
    Misc().xPromoIconShowTime = 3600;
    EXPECT_TRUE(Data().IsTarvoIconDisplay());
    clock.Advance(3601);
    EXPECT_FALSE(Data().IsTarvoIconDisplay());
    EXPECT_EQ(Data().GetSpinTimes(), 0);
    EXPECT_EQ(Data().userData->LastSpinRefresh.ToString(), "2030-05-02T00:00:00");
}

TEST_F(DataManagerTest, AnEventRoundFromOpeningToCollection)
{
    using enum EventSceneStatus;
    Data().SetEventSceneReward(1, "gem|1");
    EXPECT_EQ(Data().GetEventSceneRewardCount(), 0);
    EXPECT_EQ(Data().GetEventSceneId(), -1);

    for (const int art : {1, 2, 1}) {
        Data().ResetEventSceneTime({10, 20, 30});
        EXPECT_EQ(Data().mainUserData->event_sceneData->resourceId, art);
    }
    EXPECT_EQ(Data().GetEventSceneId(), 3);
    for (const auto& [now, status] : {std::pair(9, UnRegist), {10, Regist}, {20, Open}, {30, End}})
        EXPECT_EQ(Data().GetEventSceneStatus(now), status) << now;

    Data().SetEventSceneReward(1, "gem|1");
    EXPECT_TRUE(Data().eventSceneRewardShowRedPoint.Get());
    Data().eventSceneRewardShowRedPoint.Set(false);
    Data().SetEventSceneReward(1, "gem|2");
    EXPECT_FALSE(Data().eventSceneRewardShowRedPoint.Get());
    EXPECT_TRUE(Data().IsCanGetEventSceneReward());
    Data().GetEventSceneRewardById(1);
    EXPECT_FALSE(Data().IsCanGetEventSceneReward());

    Misc().eventCD = 5;
    Data().ResetEventSceneData();
    EXPECT_EQ(Data().GetEventSceneStatus(25), UnRegist);
    EXPECT_FALSE(Data().IsEventSceneNeedReset(34));
    EXPECT_TRUE(Data().IsEventSceneNeedReset(35));
}

} // namespace
} // namespace qb
