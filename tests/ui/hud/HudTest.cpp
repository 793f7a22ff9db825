/*
 * Plays the running game through short scripts and checks what the HUD shows and does, from
 * countdown texts, tips, badges and icons to the cost of drawing it all. SetUp launches the same
 * save for each test. A test then calls HudView or PackageTip, lets time pass with Play and looks
 * widgets up by their path below the HUD's root. Where something moves or fades, time has to be
 * played between the change and the check.
 */
#include "ui/hud/Hud.h"

#include "core/data/AppScreen.h"
#include "core/data/DataManager.h"
#include "core/ports/HudView.h"
#include "economy/offers/AdDoubleManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/Files.h"
#include "engine/system/Desktop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenQuery.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "support/Photographer.h"
#include "ui/hud/Countdown.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/PackageTip.h"

#include <fmt/core.h>

namespace qb {
namespace {

class HudTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Launch("tests/saves/early.json");
    }

    static HudView& View() { return HudView::Get(); }
    static GameObject& At(std::string_view path) { return View().Root()->At(path); }
    static bool Shows(std::string_view path) { return At(path).IsActiveInHierarchy(); }
    static std::string TextAt(std::string_view path) { return At(path).Get<Text>().GetText(); }
};

TEST_F(HudTest, CountdownsCarryTheTotalInTheirLeadingField)
{
    // 7199 s are 119 min 59 s with no hour split off, and a time below zero reads as zero.
    // TwoUnits still writes a full hour as 60 minutes, and it drops the last second of 90061 s,
    // which are 25 h 1 min 1 s.
    EXPECT_EQ(countdown::MinutesSeconds(7199), "119:59");
    EXPECT_EQ(countdown::MinutesSeconds(-1), "00:00");
    EXPECT_EQ(countdown::HoursMinutesSeconds(3661), "01:01:01");
    EXPECT_EQ(countdown::HoursMinutesSeconds(90061), "25:01:01");
    EXPECT_EQ(countdown::TwoUnits(3600), "60m0s");
    EXPECT_EQ(countdown::TwoUnits(90061), "25h1m");
}

TEST_F(HudTest, OnlyTheCountersStayInCurrencyModeAndAllComesBackWhenItIsCutShort)
{
    // Taken before the mode moves the menu, to be compared with its place at the end.
    const Vec3 menuAtRest = At("Menu").Position();
    View().ShowAdTip(adTips::dial, 0, [] {});
    View().SetOnlyShowCurrency(true);
    Play("wait 0.5");
    for (const char* path : {"Hud/Buttons", "Menu", "AdTip/AdDial", "AdTimer", "PackageTip", "EventSceneTip"})
        EXPECT_FALSE(Shows(path)) << path;
    DataManager::Instance().gold.Set(128400);
    EXPECT_EQ(TextAt("Hud/GoldBtn/Text"), "128.00K");

    // Each switch comes 0.1 s after the one before and cuts its movement short; the last must
    // still bring everything back to its old place.
    for (const bool only : {false, true, false}) {
        View().SetOnlyShowCurrency(only);
        Play("wait 0.1");
    }
    Play("wait 0.5");
    EXPECT_TRUE(Shows("Hud/Buttons") && Shows("Menu") && Shows("AdTip/AdDial"));
    EXPECT_EQ(At("Menu").Get<CanvasGroup>().alpha, 1);
    EXPECT_NEAR(At("Menu").Position().y, menuAtRest.y, 0.01);
}

TEST_F(HudTest, ATipShownWhileItHidesStaysWithItsNewActionAndBar)
{
    int taps = 0;
    // The old action adds 100 and the new one 1, so the sum tells which of them the tap has run.
    View().ShowAdTip(adTips::diamond, 2, [&] { taps += 100; });
    Play("wait 1");
    View().HideAdTip(adTips::diamond);
    Play("wait 0.1");
    View().ShowAdTip(adTips::diamond, 10, [&] { ++taps; });
    Play("wait 5\ntap AdDiamond/Btn");
    EXPECT_EQ(taps, 1);
    // Five of the new ten seconds have passed; the old two would have run out long before.
    EXPECT_NEAR(At("AdTip/AdDiamond/Btn/Bar/Fill").Get<Image>().fillAmount, 0.5, 0.05);

    View().HideAdTip(adTips::diamond);
    Play("gone AdDiamond/Btn 1");
}

TEST_F(HudTest, ATipsActionMayShowItsTipAgainWithAnother)
{
    std::vector<int> taps;
    // The second action takes the place of the first while the first is still running, so the tip
    // must not depend on the stored action once it has called it. The third tap finds the second
    // action still in place.
    View().ShowAdTip(adTips::diamond, 0, [&] {
        taps.push_back(1);
        View().ShowAdTip(adTips::diamond, 0, [&] { taps.push_back(2); });
    });
    Play("wait 0.5\ntap AdDiamond/Btn\nwait 0.5\ntap AdDiamond/Btn\nwait 0.5\ntap AdDiamond/Btn");
    EXPECT_EQ(taps, (std::vector{1, 2, 2}));
}

TEST_F(HudTest, AnEndedBoostCannotHideTheBadgeThatTookItsPlace)
{
    const AdTimerBadge first = View().ShowAdTimer(AdTimerType::AdConveyor, 60, -1);
    View().HideAdTimer(first);
    Play("wait 1");
    View().ShowAdTimer(AdTimerType::MultipleIncome, 300, 5);
    // Neither the handle of the ended boost nor an empty one may touch the income badge, which
    // goes on counting down from 5:00.
    View().HideAdTimer(first);
    View().HideAdTimer({});
    Play("until \"04:59\" 0.5\nuntil \"04:57\" 2.5");

    for (int more = 0; more < 3; ++more)
        View().ShowAdTimer(AdTimerType::AdVanPackage, 30, -1);
    // One badge for the income and three for the vans; the ended boost leaves no fifth child.
    EXPECT_EQ(At("AdTimer").ChildCount(), 4);
}

TEST_F(HudTest, APackageHasOneIconUntilItsTimeIsUp)
{
    // The icon asks for its time through a function, so setting this to 0 ends a package of 25
    // hours at once.
    double left = 90061;
    int opened = 0;
    for (int twice = 0; twice < 2; ++twice)
        View().AddPackageIcon(
            1, [&] { return left; }, [&] { ++opened; });
    Play("until \"25:01:01\" 1\ntap Package1");
    EXPECT_EQ(opened, 1);
    left = 0;
    Play("gone Package1 0.25");
}

TEST_F(HudTest, TheCrossPromotionWaitsForItsAddressAndThenOpensIt)
{
    PackageTip::Instance()->ShowAdIcon();
    EXPECT_FALSE(Shows("PackageTip/AdIcon"));

    // The address is written while no game runs, and the next launch takes it up.
    CloseGame();
    Files::Replace(Files::DataPath("settings.json"), R"({"crossPromotionUrl": "https://promo.example/quellbrook"})");
    Launch("tests/saves/early.json");
    PackageTip::Instance()->ShowAdIcon();
    Play("tap PackageTip/AdIcon");
    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre("https://promo.example/quellbrook"));
    EXPECT_THAT(Files::Read(Files::DataPath("analytics.jsonl")), testing::HasSubstr(R"("game_name":"ferncastle")"));
}

TEST_F(HudTest, AllOfItAtOnceFitsEachScreenInOneDrawCall)
{
    Photographer photographer;

    for (const char* path : {"Menu/NoAd", "EventSceneTip/Event"})
        At(path).SetActive(true);
    Play("wait 0.1");
    photographer.Shoot("hud-usual");
    for (const char* path : {"Hud/Buttons/Task/RedDot", "Menu/Shop/Reminder", "Menu/Card/RedDot", "Menu/Video/Reminder",
                             "Menu/Setting/EmailIcon"})
        At(path).SetActive(true);
    At("EventSceneTip/Event/Btn/Name").Get<Text>().SetText("Festival Depot");
    At("EventSceneTip/Event/Btn/Time/Text").Get<Text>().SetText("2d23h59m");
    for (int video = 0; video < 7; ++video)
        AdDoubleManager::Instance().WatchAdVideo();
    for (const std::string_view key :
         {adTips::diamond, adTips::transport[0], adTips::transport[1], adTips::transport[2], adTips::vanPackage,
          adTips::coffee, adTips::vip, adTips::dial})
        View().ShowAdTip(key, key == adTips::vip ? 0 : 5, {});
    for (const AdTimerType type : {AdTimerType::AdConveyor, AdTimerType::AdVanPackage, AdTimerType::MultipleIncome})
        View().ShowAdTimer(type, 7200, 3);
    for (const int id : {1, 101})
        View().AddPackageIcon(
            id, [] { return 90061; }, [] {});
    View().ShowTaskTip();
    View().ShowVanTip();
    Play("wait 1.5");

    for (const glm::ivec2& size : {glm::ivec2(540, 1200), glm::ivec2(768, 1024), glm::ivec2(540, 960)}) {
        // The match is read after Init has run for the new size, and the time played next lets the
        // HUD settle before it is measured.
        Engine::Get().screenSize.Set(size);
        AppScreen::Init();
        View().Root()->Get<Canvas>().SetMatch(AppScreen::match());
        Play("wait 0.1");
        photographer.Shoot(fmt::format("hud-full-{}x{}", size.x, size.y));
        const ScreenQuery screen;
        for (const ShownWidget& widget : screen.Widgets())
            EXPECT_TRUE(widget.fits) << widget.path << " at " << size.x << "x" << size.y;
    }
    // Kept before the next shot replaces the figures. No time is played in between, so the
    // difference from the shot without the HUD is what the HUD costs.
    const int fullCalls = photographer.Stats().drawCalls;
    View().Root()->SetActive(false);
    photographer.Shoot();
    EXPECT_LE(fullCalls - photographer.Stats().drawCalls, 1);
    View().Root()->SetActive(true);
}

} // namespace
} // namespace qb
