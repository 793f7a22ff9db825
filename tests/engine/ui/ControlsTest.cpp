/*
 * Plays taps, drags and typing against controls and checks the events, values and positions that
 * result. Play runs driver commands that have to succeed, while Tries answers whether they do, for
 * cases meant to be refused. Commands take window pixels, half the canvas units of the widgets,
 * and a widget shown without an anchor is centred on 270 480.
 */
#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiRaycaster.h"
#include "support/UiTest.h"

namespace qb {
namespace {

using namespace ui;
using UiControls = UiTest;

// The handlers do not pass events on to Button, so the log holds just what was delivered, in
// order.
class LoggingButton final : public Button {
public:
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnPointerExit(const PointerEvent&) override { log += "exit "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }

    std::string log;
};

const PrefabRegistration rows([] {
    PrefabRegistration::Add("Test/Rows/Short", [] { return Stack(Label("Text", 30)).Height(100); });
    PrefabRegistration::Add("Test/Rows/Tall", [] { return Stack(Label("Text", 30)).Height(300); });
});

TEST_F(UiControls, AButtonHearsOfTheWholePress)
{
    auto& button = Show(Widget("Button").Size(200).With<LoggingButton>()).Get<LoggingButton>();
    // Empties the log as it reads it, so each answer covers what happened since the previous one,
    // touches queued in between included.
    const auto logOf = [&](std::string_view commands) {
        Play(commands);
        return std::exchange(button.log, {});
    };
    EXPECT_EQ(logOf("tap Button"), "down up click ");
    // The button reaches from 220 to 320 across, so the finger leaves it and the release is no
    // click.
    EXPECT_EQ(logOf("drag 270 480 500 480"), "down exit up ");
    EXPECT_EQ(logOf("drag 500 480 270 480"), "");
    Input::QueuePinch({270, 480}, 10, 20);
    EXPECT_EQ(logOf("wait 0.2"), "");

    // A second finger and a cancelled touch still give one "down" and one "up", so a pressed look
    // cannot stick, but no click.
    Input::QueueTouch(0, TouchPhase::Began, {270, 480});
    Input::QueueTouch(1, TouchPhase::Began, {280, 480});
    RunFrames(2);
    Input::CancelTouches();
    EXPECT_EQ(logOf("wait 0.1"), "down up ");
}

TEST_F(UiControls, OnlyAnUncoveredInteractableButtonIsClicked)
{
    Widget label = Label("Text", 40).Says("<color=#ff0000>Buy</color> now");
    GameObject& panel = Show(Stack("Panel", Stack("Buy", std::move(label)).Size(300, 100).Clickable()).Group());
    auto& button = panel.Get<Button>("Buy");
    GameObject& cover = Instantiate(ScreenCanvas("Cover", 1).Background(Color::Clear()).Hidden());
    int clicks = 0;
    button.onClick.Subscribe(scope, [&] { ++clicks; });

    // Each entry blocks the button when passed true and must undo itself fully on false, as the
    // next one starts from a working button.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button.interactable = !on; }, [&](bool on) { panel.Get<CanvasGroup>().interactable = !on; },
        [&](bool on) { panel.Get<CanvasGroup>().blocksRaycasts = !on; }, [&](bool on) { panel.SetActive(!on); },
        [&](bool on) { cover.SetActive(on); }};
    for (const auto& obstruct : obstacles) {
        obstruct(true);
        EXPECT_FALSE(Tries("tap Panel/Buy"));
        // Tapping by position sends the touch even though the driver has just refused the widget
        // by name.
        Play("tap 270 480");
        EXPECT_EQ(clicks, 0);
        obstruct(false);
        Play("tap \"Buy now\"");
        EXPECT_EQ(std::exchange(clicks, 0), 1);
    }
    EXPECT_TRUE(UiRaycaster::IsOverUi({270, 480}));
    EXPECT_FALSE(UiRaycaster::IsOverUi({270, 520}));
}

TEST_F(UiControls, TheDriverDescribesAndAwaitsWidgets)
{
    GameObject& ok =
        Show(Stack("Ok", Label("Text", 40).Says("Fine")).Size(200, 100).At(Anchor::TopLeft, 20, -40).Clickable());
    // The rect is in window pixels: 20, 40, 200 and 100 canvas units halved.
    EXPECT_EQ(Play("screen")["widgets"].AsArray().at(0).Dump(),
              R"({"path":"Canvas/Ok","text":"Fine","rect":[10,20,100,50],"tappable":true})");
    EXPECT_FALSE(Tries("until k 0.1"));
    EXPECT_FALSE(Tries("gone Ok 0.1"));

    // It goes in the middle of a press.
    ok.DestroyAfter(0.5);
    Play("until Ok\nhold Ok 1\ngone Ok 0");
}

TEST_F(UiControls, ADragOnAButtonScrollsGlidesAndSpringsBack)
{
    const auto row = [](int index) { return Widget(fmt::format("Row{}", index)).Height(200).With<LoggingButton>(); };
    auto& view = Show(Scroll("View", Column("Content", Repeat(20, row))).Size(800, 1000)).Get<ScrollView>();
    EXPECT_FALSE(Tries("until Row6 0"));
    EXPECT_FALSE(UiRaycaster::IsOverUi({270, 100}));

    // 100 pixels are 200 units. The press begins on Row2, 500 units down the view, and the scroll
    // takes it over, so that button hears no click.
    Play("drag 270 480 270 380");
    EXPECT_EQ(canvas.Get<LoggingButton>("View/Content/Row2").log, "down up ");
    EXPECT_NEAR(view.Scrolled(), 200, 20);
    RunSeconds(4);
    EXPECT_GT(view.Scrolled(), 400);
    EXPECT_EQ(view.Velocity(), Vec2(0));

    view.ScrollTo(0);
    Play("drag 270 300 270 600");
    // The finger moved 600 units past the top, where the content may follow but has to return to
    // exactly 0.
    EXPECT_LT(view.Scrolled(), -100);
    RunSeconds(1.5);
    EXPECT_EQ(view.Scrolled(), 0);

    view.Reveal(RectOf("View/Content/Row10"));
    // Row10 ends at 11 * 200 = 2200, and the view shows 1000, so 1200 is the least scroll that
    // shows it whole.
    EXPECT_FLOAT_EQ(view.Scrolled(), 1200);
    view.SetEnabled(false);
    Play("drag 270 480 270 380");
    EXPECT_FLOAT_EQ(view.Scrolled(), 1200);
}

TEST_F(UiControls, AListRecyclesRowsOfTheirOwnTemplate)
{
    GameObject& object = Show(List("List", "Test/Rows").Size(800, 1000));
    auto& list = object.Get<RecyclingList>();
    auto& view = object.Get<ScrollView>();
    list.Start(101, [](RecyclingList& from, int index) -> GameObject* {
        GameObject& row = from.NewItem(index % 2 == 0 ? "Short" : "Tall");
        row.Get<Text>("Text").SetText(fmt::format("row {}", index));
        // A null row takes no room, so item 1 starts at the top. That leaves 50 short and 50 tall
        // rows, 50 * 400 in all.
        return index == 0 ? nullptr : &row;
    });
    EXPECT_EQ(list.ItemAt(0), nullptr);
    EXPECT_EQ(list.ItemAt(1)->Position().y, 500);

    // The range is read afresh for each jump, so the end is still reached if it moves as rows are
    // built.
    for (int jump = 0; jump < 3; ++jump) {
        view.ScrollTo(view.Range());
        RunFrames();
    }
    EXPECT_EQ(view.Range(), 50 * 400 - 1000);
    EXPECT_EQ(list.ItemAt(100)->name, "Short");
    EXPECT_EQ(list.ItemAt(100)->Position().y, -400);
    EXPECT_LE(object.At("Content").ChildCount(), 10);

    view.ScrollTo(400);
    Play("until \"row 3\" 0.1\ngone \"row 100\" 0");
    EXPECT_LE(object.At("Content").ChildCount(), 10);
}

TEST_F(UiControls, AFieldTakesTypingWhileItHasTheKeyboard)
{
    auto& field = Show(TextInput("Name", Label("Text", 40), Label("Hint", 40).Says("Your name")).Size(300, 100))
                      .Get<InputField>();
    // Typing before the tap is lost. Two backspaces take "ë" and "o", so one removes a whole
    // character and not a byte.
    Play("type lost\ntap Name\ngone Hint 0\ntype Zoë\b\bé<b>");
    EXPECT_EQ(field.text.Get(), "Zé<b>");

    field.characterLimit = 80;
    player.Type(std::string(100, 'w') + "\nlost");
    // The limit counts characters: 5 are there already, which leaves room for 75.
    EXPECT_EQ(field.text.Get(), "Zé<b>" + std::string(75, 'w'));
    EXPECT_TRUE(canvas.Get<Text>("Name/Text").Layout().Fits());
    EXPECT_FALSE(field.IsFocused());

    Play("tap Name\ntap 5 5");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(UiControls, ACopyWorksOnItsOwnParts)
{
    GameObject& row = Show(Row("Row", CheckBox("Box", Widget("Mark")).Size(100)).Dock(Edge::Top));
    // The copied check box must switch the mark below itself, not the one it was copied from.
    Instantiate(row.At("Box"), &row).name = "Copy";
    EXPECT_EQ(Box("Row/Copy"), Vec4(100, 0, 100, 100));

    Play("tap Copy");
    EXPECT_TRUE(row.At("Copy/Mark").IsActiveSelf());
    EXPECT_FALSE(row.At("Box/Mark").IsActiveSelf());
}

} // namespace
} // namespace qb
