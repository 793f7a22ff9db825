/*
 * Plays the real game with taps, keys and elapsed time, then checks which panels are open, which
 * callbacks ran and what is on the screen. A probe panel stands under two panel types, and its
 * buttons and hooks count into one global Calls that the tests read back. The fixture launches a
 * save before each test, and its helpers open a panel and let enough time pass for the animation
 * to end, so a test that wants to act in mid-animation has to go round them. Later tests use the
 * same setup for flying rewards, held buttons, paging, music, sounds and layout.
 */
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/ports/DialogData.h"
#include "economy/OwedRewards.h"
#include "engine/core/Input.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenQuery.h"
#include "support/GameTest.h"
#include "support/Photographer.h"
#include "ui/AudioManager.h"
#include "ui/feedback/FlyingAnimator.h"
#include "ui/hud/MainUI.h"
#include "ui/popup/PanelTemplate.h"
#include "ui/popup/PopupManager.h"
#include "ui/skins/PageScroll.h"
#include "ui/skins/SceneSkins.h"
#include "ui/skins/TextUnderLine.h"

namespace qb {
namespace {

using namespace kit;
using testing::ElementsAre;

// Types that the game itself never opens.
constexpr PanelType plain = PanelType::TestPanel;
constexpr PanelType focused = PanelType::SettingPanelIOS;
// No template is registered here for this type, which the queue test relies on to get its error.
constexpr PanelType missing = PanelType::ManagerPanel;
constexpr PanelType warning = PanelType::WarningPanel;

// The tests expect absolute counts, so these have to stand at zero when a test begins. Where one
// test counts in stages, it resets the field with std::exchange.
struct Calls {
    int paid = 0, upgrades = 0, closing = 0, destroyed = 0, subPanelsClosed = 0;
};

// The using declarations make the two opening methods public, so that a test can call them on the
// panel from outside.
class ProbePanel final : public Panel {
public:
    using Panel::OpenNextPanel;
    using Panel::OpenSubPanel;

private:
    // Adds a row and listeners on each run, which is what exposes a repeated Init on a reused
    // panel: "Rows" would have two children and one tap on "Pay" would count twice.
    void Init() override
    {
        AddRow("Rows", Line("Row", Literal("A row, underlined")).With<TextUnderLine>());
        Get<UpgradeButton>("Upgrade").SetPrice(1);
        Get<UpgradeButton>("Full").SetMax(true);
        // Far beyond the 100 gold that the tests hand out, so this button has to refuse a tap,
        // while "Upgrade" at a price of 1 can be bought many times.
        Get<BuyButton>("Dear").SetPrice(1.5e30);
        Get<ToggleButton>("Switch").Init(false);
        OnClick("Upgrade", [] { ++Global<Calls>().upgrades; });
        OnClick("Pay", &ProbePanel::Pay);
    }

    // Counts before it closes, so a second tap that got through during the closing animation would
    // show up as 2.
    void Pay()
    {
        ++Global<Calls>().paid;
        ClosePanel();
    }

    void OnOverlayClick() override { ClosePanel(); }
    void OnClosing() override { ++Global<Calls>().closing; }
    void OnDestroyPanel() override { ++Global<Calls>().destroyed; }
    void OnSubPanelClose(Panel&) override { ++Global<Calls>().subPanelsClosed; }
};

// The names given here are those that Init and the tests look up, so they have to change together.
Widget ProbeLayout()
{
    // The width of 720 and the 5 repeats must match the arguments of PageScroll below, which works
    // out pages from them.
    const auto page = [](int index) { return Card(Heading("", Literal(std::to_string(index)))).Width(720); };
    return SheetFrame(
        {.title = Literal("Controls")}, Column("Rows"),
        ScrollSideways("Pages", Row(Repeat(5, page))).Height(120).With<PageScroll>(720.f, 5),
        ButtonRow(UpgradeControl("Upgrade", Literal("Upgrade")), UpgradeControl("Full"), BuyControl("Dear")),
        ButtonRow(AdButton("Pay", Literal("Collect")), ToggleSwitch("Switch")));
}

// Both types share one class and one layout and differ in the focus mask alone, so the backdrop
// tells which of them is showing.
const PanelTemplate<ProbePanel> plainTemplate(plain, ProbeLayout);
const PanelTemplate<ProbePanel> focusedTemplate(focused, ProbeLayout, {.IsFocusMask = true});

class PopupTest : public GameTest {
protected:
    void SetUp() override
    {
        Launch("tests/saves/early.json");
        RunSeconds(1.5);
    }

    static PopupManager& Popups() { return *PopupManager::Instance(); }
    // Needs an open panel on top, and one that is a ProbePanel: a warning dialog there would not
    // do.
    static ProbePanel& Top() { return Popups().CurrentPanel()->GetObject().Get<ProbePanel>(); }
    static bool Shows(std::string_view target) { return ScreenQuery().Find(target) != nullptr; }
    static Calls& Counted() { return Global<Calls>(); }
    static DataManager& Data() { return DataManager::Instance(); }

    // Lists from the bottom to the top, so the current panel comes last.
    static std::vector<PanelType> Open()
    {
        std::vector<PanelType> types;
        for (const Ref<Panel>& panel : Popups().OpenPanels())
            types.push_back(panel->panelType);
        return types;
    }

    void Show(PanelType type, std::any data = {})
    {
        Panels::Open(type, std::move(data));
        Settle();
    }

    // Long enough for a panel to finish opening or closing. Before that it ignores the back key.
    void Settle() { RunSeconds(0.6); }
    void Back() { Play("back\nwait 0.6"); }

    // Each answer is recorded under the question's name, so the order and any double answer can be
    // seen. Both the No button and the back key are expected to end in OnClose.
    WarningData Question(const std::string& name)
    {
        return {.Description = name,
                .OnYes = [this, name] { answers.push_back(name + " yes"); },
                .OnClose = [this, name] { answers.push_back(name + " close"); }};
    }

    std::vector<std::string> answers;
};

TEST_F(PopupTest, AnOpenPanelIsReusedWithoutDoublingItsListenersOrRows)
{
    Show(plain);
    const Ref<Panel> first = Top();
    Show(focused);
    // The type is already open beneath the focused panel, so the same object moves to the top: the
    // order goes from plain, focused to focused, plain.
    Show(plain);
    EXPECT_THAT(Open(), ElementsAre(focused, plain));
    EXPECT_EQ(Popups().CurrentPanel(), first);
    EXPECT_EQ(first->GetObject().At("Rows").ChildCount(), 1);
    Play("tap TestPanel/Pay");
    EXPECT_EQ(Counted().paid, 1);
    EXPECT_TRUE(MainUI::Instance()->OnlyShowCurrency.Get());

    // The paid panel must be gone first, or the back key would meet a closing panel and leave the
    // focused one open.
    Settle();
    Back();
    EXPECT_FALSE(MainUI::Instance()->OnlyShowCurrency.Get());
    EXPECT_TRUE(MainUI::Instance()->ShowBuyGemBtn.Get());
    EXPECT_FALSE(Shows("Overlay") || Shows("FocusMask"));
}

TEST_F(PopupTest, QueuedPanelsOpenOneByOneAndKeepTheirBackdrop)
{
    // Five requests give four panels: the missing type is skipped with an error and does not block
    // the queue, and equal types in a row are not merged.
    for (const PanelType type : {plain, missing, plain, focused, focused})
        Panels::Push(type);
    Settle();
    for (const PanelType type : {plain, plain, focused, focused}) {
        ASSERT_THAT(Open(), ElementsAre(type));
        EXPECT_EQ(Shows("Overlay"), type == plain);
        EXPECT_EQ(Shows("FocusMask"), type == focused);
        // The point lies on the backdrop, whose click closes the probe. The wait covers both that
        // and the opening of the next in the queue.
        Play("tap 270 300\nwait 0.6");
    }
    EXPECT_FALSE(Popups().HasPopup());
    ExpectError("Missing template");
}

TEST_F(PopupTest, AClosingPanelTakesNoMoreInput)
{
    Show(plain);
    // Looked up before the first tap, because a tap by name is refused once the panel is closing.
    // Raw points still send the touch.
    const Vec2 pay = *ScreenQuery().Find("Pay")->tapPoint;
    player.Tap(pay);
    player.Tap(pay);
    Play("back");
    // The panel must still be there in mid-closing, or the call below would have nothing to close
    // a second time.
    ASSERT_TRUE(Popups().HasPopup());
    Top().ClosePanel();
    Settle();
    EXPECT_EQ(Counted().paid, 1);
    EXPECT_EQ(Counted().closing, 1);
    EXPECT_EQ(Counted().destroyed, 1);
}

TEST_F(PopupTest, ARequestForAClosingPanelOpensANewOneAheadOfTheQueue)
{
    Show(plain);
    Panels::Push(focused);
    const Ref<Panel> old = Top();
    old->ClosePanel();
    Show(plain);
    // The reference turns empty when its object is destroyed, which shows that a new panel was
    // made, unlike the reuse of one that is still open. The focused panel stays queued behind it.
    EXPECT_FALSE(old);
    EXPECT_THAT(Open(), ElementsAre(plain));
    EXPECT_EQ(Counted().destroyed, 1);
}

TEST_F(PopupTest, SubPanelsReportBackAndReplacedOnesLeaveNoMask)
{
    Show(focused);
    // A sub panel leaves its parent open and reports to it on closing, whereas OpenNextPanel below
    // takes the parent's place, so the parent's mask must go as well.
    Top().OpenSubPanel(plain);
    Settle();
    Back();
    EXPECT_EQ(Counted().subPanelsClosed, 1);
    Top().OpenNextPanel(plain);
    Settle();
    EXPECT_THAT(Open(), ElementsAre(plain));
    EXPECT_FALSE(Shows("FocusMask"));
}

TEST_F(PopupTest, APanelWithTheWrongDataIsNotLeftOpen)
{
    // The dialog expects WarningData and gets an int. It has to fail with an error naming the
    // panel, and without leaving a half-built one on the stack.
    Show(warning, 7);
    ExpectError("WarningPanel");
    EXPECT_FALSE(Popups().HasPopup());
}

TEST_F(PopupTest, EachDialogRequestGetsExactlyOneAnswer)
{
    Show(plain);
    for (const char* name : {"a", "b", "c"})
        Show(warning, Question(name));
    // Yes answers "a" and starts closing it, so No is refused until the next question is up. Then
    // No gives "b close" and the back key "c close", with no "a close" after "a yes".
    Play("tap YesButton");
    EXPECT_FALSE(Tries("tap NoButton"));
    Play("wait 0.6\ntap NoButton\nwait 0.6");
    Back();
    EXPECT_THAT(answers, ElementsAre("a yes", "b close", "c close"));
    EXPECT_THAT(Open(), ElementsAre(plain));
}

TEST_F(PopupTest, TheBackKeyAsksToQuitOnlyASecondAfterTheLastPanel)
{
    // Opened without settling, so that the first press arrives during the opening animation.
    Panels::Open(plain);
    Back();
    EXPECT_THAT(Open(), ElementsAre(plain)) << "it was still opening";
    Back();
    // This press comes 0.6 seconds after the one that closed the panel, too early for the
    // question. The next comes 1.8 seconds after it and does ask.
    Back();
    EXPECT_FALSE(Popups().HasPopup());
    Settle();
    Back();
    EXPECT_EQ(Play("screen")["panels"], Json(Json::Array{"WarningPanel"}));
    Play("tap YesButton");
    EXPECT_TRUE(RunUntil([&] { return engine->IsQuitRequested(); }, 1));
    EXPECT_EQ(AudioManager::Instance().PlayingMusic(), "");
}

TEST_F(PopupTest, TheSpinnerStopsInputUntilItsOwnerGoes)
{
    Scope owner;
    Popups().ShowLoadingDomodal(owner);
    RunSeconds(2);
    // Two seconds without a panel would normally let this key raise the quit question, but the
    // spinner holds it back.
    Back();
    EXPECT_FALSE(Popups().HasPopup());
    // Shown twice for the same owner, yet one Clear must end it.
    Popups().ShowLoadingDomodal(owner);
    Show(plain);
    Back();
    EXPECT_FALSE(Tries("tap Pay"));
    owner.Clear();
    // The tap finds the panel still open, which also proves that the back key did not reach it
    // under the spinner.
    Play("wait 0.1\ntap Pay");
    EXPECT_EQ(Counted().paid, 1);
}

TEST_F(PopupTest, AnExpiredSessionLeavesOnlyQuitting)
{
    SimpleDataManager::SessionExpired().Raise();
    Settle();
    // What opens later, such as the guide or another question, stays beneath the notice and waits.
    Show(plain);
    Show(warning, Question("later"));
    EXPECT_THAT(Open(), ElementsAre(plain, warning));
    // A target in quotes is searched for by its shown text, here the description of the waiting
    // question.
    EXPECT_FALSE(Shows("\"later\""));
    Back();
    // The back key has not dismissed the notice, and there is no No button to do so either.
    EXPECT_FALSE(Shows("NoButton"));
    Play("tap YesButton");
    EXPECT_TRUE(RunUntil([&] { return engine->IsQuitRequested(); }, 1));
}

TEST_F(PopupTest, ASessionThatExpiresDuringLoadingIsAnnouncedOnceThereIsACanvas)
{
    // The first check guards the scenario: with a PopupManager already there, this would be the
    // ordinary expiry of the test above.
    const auto expire = [] {
        EXPECT_FALSE(PopupManager::Instance());
        SimpleDataManager::SessionExpired().Raise();
    };
    // The login that follows does not lift it.
    CloseGame();
    Timer::After(scope, 1, expire);
    Launch();
    EXPECT_THAT(Open(), ElementsAre(warning));

    CloseGame();
    // Waits one frame beyond the login, so the expiry comes after the login has been announced and
    // still before the canvas exists.
    SimpleDataManager::LoggedIn().Subscribe(scope, [this, expire] { Timer::NextFrame(scope, expire); });
    Launch();
    EXPECT_THAT(Open(), ElementsAre(warning));
}

TEST_F(PopupTest, EverySkinHasItsSprite)
{
    // Counts on Bg_Up being the last value and on the values running on from 0. One added after it
    // would go unchecked.
    for (int target = 0; target <= static_cast<int>(AutomaticTarget::Bg_Up); ++target)
        EXPECT_TRUE(Sprite::Load(SceneSprite(static_cast<AutomaticTarget>(target)))) << target;
}

TEST_F(PopupTest, AFlyingRewardIsPaidOnceWhetherItLandsOrTheGameStops)
{
    const int gems = Data().gem.Get();
    const auto fly = [] { Feedback::Fly(Popups().GetObject(), FlyTarget::Gem, 5, [] { Data().AddGem(5); }); };
    fly();
    // The icon lands between 0.7 and 0.9 seconds, and the gems must not arrive before it does.
    RunSeconds(0.7);
    EXPECT_EQ(Data().gem.Get(), gems);
    RunSeconds(0.2);
    EXPECT_EQ(Data().gem.Get(), gems + 5);

    fly();
    // Leaves the game in mid-flight. The reward is paid once, and no icon stays behind under the
    // root.
    Play("away 1\nwait 3");
    EXPECT_EQ(Data().gem.Get(), gems + 10);
    EXPECT_EQ(FlyingAnimator::Root().ChildCount(), 0);

    fly();
    // Closes with the icon still in the air, so the third 5 gems must turn up in the next run:
    // gems + 15, neither lost nor paid twice.
    CloseGame();
    Launch();
    EXPECT_EQ(Data().gem.Get(), gems + 15);
}

TEST_F(PopupTest, AFlyingIconPaysEvenIfItsPanelGoesFirst)
{
    Show(plain);
    int paid = 0;
    FlyingAnimator::Show(Top().GetObject().At("Pay"), FlyTarget::Card, [&paid] { ++paid; });
    Popups().ClosePanel(plain);
    RunSeconds(1);
    EXPECT_EQ(paid, 1);
    // The landing has already settled the debt, so paying what is owed must not run the callback
    // again.
    OwedRewards::PayAll();
    EXPECT_EQ(paid, 1);
}

TEST_F(PopupTest, TheHintAboutHoldingGoesWithItsPanel)
{
    Data().AddGold(100.0);
    Show(plain);
    // Each quick tap beyond the third shows the hint again.
    for (int tap = 0; tap < 6; ++tap)
        Play("hold TestPanel/Upgrade 0.4");
    // Without a visible hint here, its absence after the panel closes would prove nothing.
    ASSERT_TRUE(Shows("PanelToastTip"));
    Popups().ClosePanel(plain);
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("PanelToastTip"));
}

TEST_F(PopupTest, AnUpgradeButtonRepeatsWhileHeldAndHintsAtIt)
{
    Data().AddGold(100.0);
    Show(plain);
    EXPECT_FALSE(Tries("tap Dear/Button"));
    for (int tap = 0; tap < 5; ++tap) {
        // Looked at before each tap, so the hint is absent after 0 to 3 taps and present after the
        // fourth.
        EXPECT_EQ(Shows("PanelToastTip"), tap == 4);
        Play("hold TestPanel/Upgrade 0.4");
    }
    // Five holds of 0.4 seconds make five upgrades, so repeating starts later than that.
    EXPECT_EQ(std::exchange(Counted().upgrades, 0), 5);
    EXPECT_EQ(Data().mainUserData->long_click_tip_count, 1);

    // A hold that ends off the button must not swallow the next tap.
    const Vec2 button = *ScreenQuery().Find("TestPanel/Upgrade")->tapPoint;
    Input::QueueTouch(0, TouchPhase::Began, button);
    RunSeconds(1);
    // Slides 60 pixels off the button before lifting. The one second of holding gives 4 upgrades,
    // and the tap that follows must add exactly 1.
    Input::QueueTouch(0, TouchPhase::Moved, button - Vec2(0, 60));
    Input::QueueTouch(0, TouchPhase::Ended, button - Vec2(0, 60));
    Settle();
    EXPECT_EQ(std::exchange(Counted().upgrades, 0), 4);
    player.Tap(button);
    EXPECT_EQ(Counted().upgrades, 1);
}

TEST_F(PopupTest, PagesComeToRestOnTheNearestOne)
{
    Show(plain);
    auto& pages = Top().GetObject().Get<PageScroll>("Pages");
    // Positions are divided by 720 and kept within 0 to 4: 1800 is 2.5 pages and gives 2, 2520 is
    // 3.5 and gives 4, so a half goes to the even page. 9000 would be 12.5 and ends at 4.
    for (const auto& [position, page] : {std::pair(-900.f, 0), {1800.f, 2}, {2520.f, 4}, {9000.f, 4}})
        EXPECT_EQ(pages.GetPageIndex(position), page) << position;
    pages.Index.Set(3);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(pages.GetObject().Get<ScrollView>().content->AnchoredPosition().x, -3 * 720);
}

// Pages that run from the right follow the finger as they do from the left: a drag to the right brings the next one.
TEST_F(PopupTest, MirroredPagesFollowTheFinger)
{
    Localization::SetLanguage(Language::Arabic);
    Show(plain);
    auto& pages = Top().GetObject().Get<PageScroll>("Pages");
    auto& view = pages.GetObject().Get<RectTransform>();
    const Vec2 middle = Canvas::Of(view.GetObject()).WorldToScreen(view.WorldPosition());
    // Each drag starts from the page the last one left: 0 cannot go lower, then 1, 2 and back to
    // 1. A travel of 150 is well under half a page, so it has to turn the page without reaching
    // the nearest-page mark.
    for (const auto& [travel, page] : {std::pair(-150.f, 0), {150.f, 1}, {150.f, 2}, {-150.f, 1}}) {
        player.Drag(middle - Vec2(travel / 2, 0), middle + Vec2(travel / 2, 0));
        RunSeconds(2);
        EXPECT_EQ(pages.Index.Get(), page) << travel;
    }
}

TEST_F(PopupTest, MusicFollowsItsSwitchTheFocusAndANewRecord)
{
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.PlayingMusic(), "bgm");
    engine->focused.Set(false);
    EXPECT_EQ(audio.PlayingMusic(), "");
    engine->focused.Set(true);
    EXPECT_EQ(audio.PlayingMusic(), "bgm");

    Data().mainUserData->current_scene = SceneType::EventScene;
    Data().mainUserData->event_sceneData = EventSceneData{.roundId = 1, .resourceId = 2};
    // The track follows the event's resourceId, hence "bgm_event2" with a resourceId of 2.
    audio.InitEvent();
    EXPECT_EQ(audio.PlayingMusic(), "bgm_event2");
    Data().musicToggle.Reset(false);
    audio.InitEvent();
    EXPECT_EQ(audio.PlayingMusic(), "");
    // Switching on must bring the music back by itself, without another InitEvent, and with the
    // event's track.
    Data().musicToggle.Set(true);
    EXPECT_EQ(audio.PlayingMusic(), "bgm_event2");
}

TEST_F(PopupTest, SoundsKeepToTheirSwitchAndToFiveVoices)
{
    Scope listening;
    int dropped = 0;
    // A sound that finds no free voice is recognised by the start of its log message, so that
    // wording matters here.
    Log::Messages().Subscribe(
        listening, [&](LogLevel, std::string_view message) { dropped += message.starts_with("AudioSource is null:"); });
    const auto playSix = [&](bool forced) {
        // Lets the sounds of the previous round end, or they would still occupy voices and raise
        // the count.
        RunSeconds(3);
        dropped = 0;
        for (int sound = 0; sound < 6; ++sound)
            AudioManager::Instance().PlaySound("sound_add_new_gen", forced, 1);
        return dropped;
    };
    // Six sounds at once on five voices drop one. With the switch off none asks for a voice, so
    // none is dropped, while forced sounds ignore the switch and drop one again.
    EXPECT_EQ(playSix(false), 1);
    Data().soundToggle.Set(false);
    EXPECT_EQ(playSix(false), 0);
    EXPECT_EQ(playSix(true), 1);
}

TEST_F(PopupTest, DialogsAndControlsFitEveryScreen)
{
    Photographer photographer;
    Data().AddGold(100.0);
    const auto shoot = [&](const char* name) {
        const glm::ivec2 size = engine->screenSize.Get();
        photographer.Shoot(fmt::format("popup-{}-{}x{}", name, size.x, size.y));
        const ScreenQuery screen;
        for (const ShownWidget& widget : screen.Widgets())
            EXPECT_TRUE(widget.fits) << widget.path;
    };
    // Proportions of 9:16, 9:20 and 3:4, so both a taller and a wider screen than the first are
    // tried.
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {540, 1200}, {768, 1024}}) {
        engine->screenSize.Set(size);
        // Also passes the second without panels that the back key needs before it asks to quit.
        RunSeconds(2);
        Back();
        shoot("quit");
        Back();

        Show(focused);
        Feedback::Toast("Not enough gold!");
        Feedback::Fly(Top().GetObject().At("Pay"), FlyTarget::Gold, 1, {});
        Feedback::Fly(Top().GetObject().At("Dear"), FlyTarget::Box2, 1, {});
        // The short wait catches the toast and the flying icons while they are still on the
        // screen.
        Play("tap SettingPanelIOS/Upgrade\nwait 0.15");
        shoot("controls");
        RunSeconds(2);
        Show(PanelType::ConfirmationPanel,
             ConfirmationData{.Title = "A question", .Description = "Enjoying it?", .YesText = "Yes", .NoText = "No"});
        shoot("question");
        // One press for the question and one for the panel beneath, so the next size starts with
        // nothing open.
        Back();
        Back();
        Data().AddCoupon(2);
    }
}

} // namespace
} // namespace qb
