/*
 * Takes the offers that a video pays for through their whole course: the tip appears, the reward
 * is claimed, and it arrives once, even when the game is closed or killed in between. Hasten
 * shortens the waits in the shared MiscConfig and initializes the managers again, after which
 * TryEveryWay opens an offer repeatedly and asks a measure whether the reward came. Several
 * measures keep the previous reading in a captured variable, so they report the change since their
 * last call.
 */
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/Panels.h"
#include "economy/offers/AdDoubleManager.h"
#include "economy/offers/AdGemManager.h"
#include "economy/offers/AdSpeedUpManager.h"
#include "economy/offers/AdVanPackageManager.h"
#include "engine/ui/Image.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "support/OfferTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/skins/SceneSkins.h"

namespace qb {
namespace {

class VideoOffersTest : public OfferTest {
protected:
    // Spares the test the minutes between tips. Only the offer with this first wait comes up.
    static void Hasten(int& firstWait)
    {
        MiscConfig& misc = Misc();
        misc.adGemStartTime = misc.adDoubleVanCargoStartTime = misc.adConveyorStartTime = misc.adPackingStartTime =
            9999;
        // firstWait refers to one of the fields that have just been set to 9999, so it has to be
        // assigned after them; the other way round, no tip would come up in time. The managers are
        // initialized last, once the settings are in place.
        firstWait = misc.adGemShowTimeCD = misc.adShowTimeCD = misc.adShowTimeConveyorCD = misc.adShowTimePackingCD = 2;
        misc.adConveyorSpeedTime = misc.adPackingSpeedTime = 4;
        misc.adGemPrestigeGenLimit = "1-1";
        misc.adGemRewardRange = "7";
        AdSpeedUpManager::Instance().Initialize();
        AdGemManager::Instance().Initialize();
    }
};

TEST_F(VideoOffersTest, RushOrder)
{
    Hasten(Misc().adDoubleVanCargoStartTime);
    VanManager& vans = VanManager::Instance();
    int before = 0;
    Misc().adVanCargoVansCount = 100;
    // The measure returns how many rewards of 100 vans came since its last call. Adding 50 rounds
    // to the nearest hundred, so vans used up meanwhile do no harm: a change of 97 gives 147 / 100
    // = 1, and one of -3 gives 0.
    TryEveryWay([&] { OpenTip("AdTransport0"); },
                [&] { return (vans.AdDoubleNums() - std::exchange(before, vans.AdDoubleNums()) + 50) / 100; });
    EXPECT_EQ(Traced("AdSpeedClaim"), 3);
}

TEST_F(VideoOffersTest, TurboPresorter)
{
    Hasten(Misc().adConveyorStartTime);
    TryEveryWay([&] { OpenTip("AdTransport1"); }, [] { return ConveyorManager::Instance().IsSpeedUp(); });
    // The speed-up lasts 4 s and the cool-down 2, so no tip is due for about 6 s. Were both
    // counted from the claim, one would show within these 4.
    EXPECT_FALSE(Tries("until AdTransport1 4")) << "the cool-down begins when the speed-up ends";
    EXPECT_FALSE(ConveyorManager::Instance().IsSpeedUp());
}

TEST_F(VideoOffersTest, PackingSpree)
{
    Hasten(Misc().adPackingStartTime);
    const auto isFast = [] { return GeneratorManager::Instance().GetGenerator(1)->IsSpeedUp.Get(); };
    TryEveryWay([&] { OpenTip("AdTransport2"); }, isFast);
    AdSpeedUpManager::Instance().GetAdSpeedAward(AdSpeedUpManager::ConveyorSpeed);
    Play("away 600\nuntil OfflinePanel");
    EXPECT_FALSE(isFast() || ConveyorManager::Instance().IsSpeedUp()) << "a reboot ends the speed-ups";
}

TEST_F(VideoOffersTest, FreeGems)
{
    Hasten(Misc().adGemStartTime);
    int before = Data().gem.Get();
    TryEveryWay([&] { OpenTip("AdDiamond"); },
                [&] {
                    Play("wait 2");
                    return (Data().gem.Get() - std::exchange(before, Data().gem.Get())) / 7;
                });
    EXPECT_EQ(AdGemManager::AdGemShowCount(), 3);
}

TEST_F(VideoOffersTest, TheLastGemsOfTheDaySurviveAQuitAndSoDoesTheCap)
{
    Hasten(Misc().adGemStartTime);
    Data().noAd.Set(true);
    const int gems = Data().gem.Get();
    OpenTip("AdDiamond");
    // Set once the tip is up, so that this claim is the last that the day's limit allows.
    Data().userData->ad_gem_show_count = Misc().adGemClaimLimit - 1;
    Play("tap ClaimButton");
    CloseGame();
    Launch();
    EXPECT_EQ(Data().gem.Get(), gems + 7);

    Hasten(Misc().adGemStartTime);
    EXPECT_FALSE(Tries("until AdDiamond 6"));
    // GetTime counts in seconds and SetTime takes milliseconds, hence the factor. A day later the
    // count starts afresh and the tip returns.
    SystemTime::SetTime(static_cast<double>(SystemTime::GetTime() + 86400) * 1000);
    Play("until AdDiamond 6");
}

TEST_F(VideoOffersTest, FreeGemsOnTheirWayWhenTheGameIsKilledArePaidOnceAtTheNextStart)
{
    Hasten(Misc().adGemStartTime);
    Data().noAd.Set(true);
    const int gems = Data().gem.Get();
    OpenTip("AdDiamond");
    Play("tap ClaimButton");
    // Proves that the gems are still on their way when the record is stored; had they landed
    // already, the rest would show nothing about a kill.
    ASSERT_EQ(Data().gem.Get(), gems);
    Data().SaveDataCache();
    RestartEngine();
    Launch();
    EXPECT_EQ(Data().gem.Get(), gems + 7);
    CloseGame();
    Launch();
    EXPECT_EQ(Data().gem.Get(), gems + 7);
}

TEST_F(VideoOffersTest, AMalformedSettingOnlyTurnsOffWhatNeedsIt)
{
    Hasten(Misc().adGemStartTime);
    Misc().adGemRewardRange = "4;many";
    Misc().boosterX2ReminderStartTime = "";
    AdGemManager::Instance().Initialize();
    AdDoubleManager::Instance().InitData();
    ExpectError("adGemRewardRange");
    ExpectError("boosterX2ReminderStartTime");
    EXPECT_FALSE(Tries("until AdDiamond 6"));
    AdDoubleManager::Instance().WatchAdVideo();
    EXPECT_GT(AdDoubleManager::LeftSeconds(), 0);
}

TEST_F(VideoOffersTest, DoubleIncome)
{
    const double income = DataHelper::Instance().GetProductPerSecond();
    std::int64_t before = 0;
    TryEveryWay([&] { Play("wait 0.5\ntap Menu/Video\nwait 0.5"); },
                [&] {
                    Play("back\ngone AdDoublePanel 1");
                    const std::int64_t left = AdDoubleManager::LeftSeconds();
                    // A video adds 1800 s, while the seconds played since the last reading run
                    // off. Adding 900 rounds to the nearest video: from 1800 to 3590 is 1790, and
                    // 2690 / 1800 = 1.
                    return static_cast<int>(left - std::exchange(before, left) + 900) / 1800;
                });
    EXPECT_NEAR(DataHelper::Instance().GetProductPerSecond() / income, 2, 0.01);
}

TEST_F(VideoOffersTest, TheBoostStopsAtItsCapAndItsBonusIsPaidOnceAndCoolsDown)
{
    const int gems = Data().gem.Get();
    for (int video = 0; video < 10; ++video)
        AdDoubleManager::Instance().WatchAdVideo();
    EXPECT_EQ(AdDoubleManager::LeftSeconds(), AdDoubleManager::Instance().Cap().WholeSeconds());
    Play("tap Menu/Video\nwait 0.5\ntap CollectButton");
    EXPECT_FALSE(Tries("tap CollectButton"));
    CloseGame();
    Launch();
    EXPECT_EQ(Data().gem.Get(), gems + ConfigManager::GetAdDoubleConfig().final_reward.qty);
    // Once the bonus has been collected, a further video must not count towards the next one yet.
    AdDoubleManager::Instance().WatchAdVideo();
    EXPECT_EQ(Data().adDoubleCount.Get(), 0);
}

TEST_F(VideoOffersTest, TheCapShowsAllItsHours)
{
    auto& config = const_cast<AdDoubleConfig&>(AdDoubleManager::Instance().Config());
    // A video is worth half an hour, so 60 of them give 30 hours, which must not be shown as a day
    // or wrap to 6.
    for (const auto& [videos, hours] : {std::pair(8, 4), {48, 24}, {60, 30}}) {
        config.ads_amount = videos;
        Play(fmt::format(
            "wait 1\ntap Menu/Video\nuntil \"Stacks up to {} hours\" 1\nwait 0.5\nback\ngone AdDoublePanel 1", hours));
    }
}

TEST_F(VideoOffersTest, TheBoostShowsTheCoinOfTheCentreThatIsPlayed)
{
    for (const std::string_view save : {"tests/saves/early.json", "tests/saves/event.json"}) {
        CloseGame();
        Launch(save);
        Play("wait 1\ntap Menu/Video\nuntil AdDoublePanel/Coin 1");
        const GameObject& panel = PopupManager::Instance()->FindPanel(PanelType::AdDoublePanel)->GetObject();
        EXPECT_EQ(panel.Get<Image>("Coin").ShownSprite().Path(), SceneSprite(AutomaticTarget::Money)) << save;
    }
}

TEST_F(VideoOffersTest, TheBonusMayBeABox)
{
    const_cast<AdDoubleConfig&>(AdDoubleManager::Instance().Config()).final_reward.id = "box";
    Data().adDoubleCount.Set(5);
    Play("tap Menu/Video\nwait 0.5\ntap CollectButton\nuntil OpenBoxDependPanel 1\ngone OpenBoxDependPanel");
}

TEST_F(VideoOffersTest, TheVanPackageTakesOnlyAVideoAndItsPanelReleasesItsTip)
{
    AdVanPackageManager& offer = AdVanPackageManager::Instance();
    // Even a long span brings no tip at first. After the panel has been opened and closed, the
    // same call does bring it.
    offer.UpdateData(9999);
    EXPECT_FALSE(Tries("until AdVanPackage 0.5"));

    Panels::Open(PanelType::AdVanPackagePanel);
    Play("wait 0.5\nback\nwait 0.5");
    offer.UpdateData(9999);
    OpenTip("AdVanPackage");
    Data().coupon.Set(1);
    Play("sdk video fail\ntap WatchButton\nwait 1\ntap WatchButton\ngone AdVanPackagePanel 4");
    EXPECT_EQ(Data().coupon.Get(), 1);
    EXPECT_GT(VanManager::Instance().AdDoubleNums(), 0);
}

} // namespace
} // namespace qb
