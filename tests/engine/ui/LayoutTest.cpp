/*
 * Builds widget trees and compares the rectangles they end up with against sums worked out by
 * hand. Box gives x and y from the top left corner, then width and height, in canvas units on a
 * canvas of 1080 by 1920 unless a test resizes the window. World and anchored positions count y
 * upwards instead, with the canvas centre as world origin. Several tests read a box right after a
 * change without running a frame, so layout has to be brought up to date on demand.
 */
#include "engine/locale/Localization.h"
#include "support/Allocations.h"
#include "support/UiTest.h"

namespace qb {
namespace {

using namespace ui;
using UiLayout = UiTest;

// Counts how often it is measured.
class Probe final : public Graphic {
public:
    void Draw(DrawList&, const Rect&, const UiContext&) override {}
    // Returns 1, 2, 3 and so on, so a needless second measure would also change the height.
    float ContentHeight(float) override { return static_cast<float>(++asked); }

    int asked = 0;
};

TEST_F(UiLayout, TheCanvasFollowsTheWindow)
{
    Show(Widget("Corner").Size(100).At(Anchor::BottomRight, -10, 10));
    // The scale is the smaller of width / 1080 and height / 1920. For 1536 by 2048 that is 2048 /
    // 1920, about 1.07, and 1536 divided by it gives the width of 1440.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{1080, 2400}, {1080, 2400}}, {{1536, 2048}, {1440, 1920}}};
    for (const auto& [screen, size] : cases) {
        engine->screenSize.Set(screen);
        EXPECT_EQ(Box("Corner"), Vec4(size - 110.f, 100, 100)) << screen.x;
        const auto& scaler = canvas.Get<Canvas>();
        // Both conversions start from the bottom left of the screen, so the far corner is the top
        // right one, half the canvas size from the centre.
        EXPECT_LT(distance(scaler.WorldToScreen(Vec3(size / 2.f, 0)), Vec2(screen)), 0.01f);
        EXPECT_LT(distance(scaler.ScreenToLocal(canvas, {0, 0}), -size / 2.f), 0.01f);
    }
}

TEST_F(UiLayout, NestedGroupsFitTheirContentAndShareTheRest)
{
    // The card has 560 - 2 * 20 = 520 inside. The row keeps 520 - 100 - 2 * 10 = 400 for its
    // flexible parts, shared 3 to 1, so Wide gets 300. Grid cells are (520 - 20) / 2 = 250 wide,
    // and the lone C is centred at 20 + (520 - 250) / 2 = 155. The badge sits on the corner
    // outside the flow and adds nothing to the height of 360.
    Show(Column("Card", Row(Widget("Icon").Size(100), Widget("Wide").Flex(3).Height(40), Widget("Slim").Flex()).Gap(10),
                Grid({.columns = 2, .height = 50}, "Grid", Widget("A"), Widget("B"), Widget("C"))
                    .Gap(20)
                    .Justify(Align::Center),
                Widget("Ok").Size(200, 80), Widget("Badge").Size(40).On(Anchor::TopRight))
             .Padding(20)
             .Gap(10)
             .Width(560)
             .At(Anchor::TopLeft));

    const std::pair<const char*, Vec4> boxes[] = {
        {"Card", {0, 0, 560, 360}},           {"Card/Icon", {20, 20, 100, 100}},    {"Card/Wide", {130, 50, 300, 40}},
        {"Card/Grid/B", {290, 130, 250, 50}}, {"Card/Grid/C", {155, 200, 250, 50}}, {"Card/Ok", {180, 260, 200, 80}},
        {"Card/Badge", {540, -20, 40, 40}}};
    for (const auto& [path, box] : boxes)
        EXPECT_EQ(Box(path), box) << path;
}

TEST_F(UiLayout, AColumnFollowsItsChildrenAndKeepsTheirShift)
{
    GameObject& list = Show(Column("List", Widget("A").Height(100), Widget("B").Height(50)).Dock(Edge::Top, 10));
    list.At("B").SetLocalPosition(list.At("B").LocalPosition() + Vec3(7, 0, 0));

    list.At("A").SetActive(false);
    // The column resets y, but the shift of 7 across is kept: 10 + 7 = 17.
    EXPECT_EQ(Box("List/B"), Vec4(17, 10, 1060, 50));
    Instantiate(Widget("C").Height(30), &list).SetAsFirstSibling();
    EXPECT_EQ(Box("List"), Vec4(10, 10, 1060, 80));
    // Measured to the middle of C, half of 1060 across and half of 30 down.
    EXPECT_EQ(RectOf("List/C").AnchoredPosition(), Vec2(530, -15));

    list.At("C").Destroy();
    RunFrames();
    EXPECT_EQ(list.At("B").Position().y, 960 - 10 - 25);
}

// A side bar of tips that are shown one after another: the first measure keeps room for them all.
TEST_F(UiLayout, ChildrenThatAreShownLaterAreMeasuredWithoutATripToTheHeap)
{
    if (!test::CountAllocations())
        GTEST_SKIP() << "the sanitizers count no allocations";
    GameObject& list =
        Show(Column("List", Widget("A").Height(100), Widget("B").Height(50).Hidden(), Widget("C").Height(30).Hidden())
                 .Gap(10));
    auto& column = list.Get<ColumnLayout>();
    EXPECT_EQ(column.ContentHeight(100), 100);
    for (const auto& [shown, height] : {std::pair{"B", 160.f}, std::pair{"C", 200.f}}) {
        list.At(shown).SetActive(true);
        // Counted after SetActive, so what showing a child costs is left out and the measure alone
        // must come to zero.
        const std::int64_t before = *test::CountAllocations();
        EXPECT_EQ(column.ContentHeight(100), height) << shown;
        EXPECT_EQ(*test::CountAllocations() - before, 0) << shown;
    }
}

TEST_F(UiLayout, OffsetsAndSizesOfAStretchedRectangleAgree)
{
    // The four insets are left, top, right and bottom, so the height is 1920 - 20 - 40 = 1860.
    Show(Widget("Sheet").Fill({10, 20, 30, 40}));
    RectTransform& sheet = RectOf("Sheet");
    EXPECT_EQ(Box("Sheet"), Vec4(10, 20, 1040, 1860));
    // Moves the top edge to 120 and leaves the bottom inset of 40 alone, so the height becomes
    // 1760.
    sheet.SetOffsetMax({-30, -120});
    EXPECT_EQ(Box("Sheet"), Vec4(10, 120, 1040, 1760));
    // SizeDelta is relative to the parent: 1000 - 1080 = -80. The 40 units lost come off both
    // sides equally, which takes the left inset from 10 to 30.
    sheet.SetWidth(1000);
    EXPECT_EQ(sheet.SizeDelta(), Vec2(-80, -160));
    EXPECT_EQ(sheet.OffsetMin(), Vec2(30, 40));
}

TEST_F(UiLayout, TheOrderOfPlacingAndSizingDoesNotMatter)
{
    Show(Widget("A").Dock(Edge::Bottom, 10).Height(100));
    Show(Widget("B").Height(100).Dock(Edge::Bottom, 10));
    // The pivot is changed last and must not move the rectangle, which stays 10 from both edges.
    Show(Widget("C").Size(100).At(Anchor::TopRight, -10, -10).Pivot(Anchor::Center));
    EXPECT_EQ(Box("A"), Vec4(10, 1810, 1060, 100));
    EXPECT_EQ(Box("B"), Box("A"));
    EXPECT_EQ(Box("C"), Vec4(970, 10, 100, 100));
}

TEST_F(UiLayout, ReparentingKeepsTheWorldPlaceExceptInAFlow)
{
    Show(Stack("Layer").Size(400).At(Anchor::TopLeft));
    Show(Row("Row").Size(400).At(Anchor::TopLeft));
    GameObject& icon = Show(Widget("Icon").Size(100).Shift(200, 0));

    // Shifted 200 from the centre, the icon starts at 540 + 200 - 50 = 690, and stays there under
    // a plain parent. The row instead places it first in line and centres it: (400 - 100) / 2 =
    // 150.
    icon.SetParent(&canvas.At("Layer"));
    EXPECT_EQ(Box("Layer/Icon"), Vec4(690, 910, 100, 100));
    icon.SetParent(&canvas.At("Row"));
    EXPECT_EQ(Box("Row/Icon"), Vec4(0, 150, 100, 100));
}

TEST_F(UiLayout, TextsGrowWrapAndYield)
{
    Localization::Import("BEGIN\nhello,,Hi,,Bonjour tout le monde");
    Show(Column("Card", Row(Label("Title", 40).Key("hello"), Widget("Icon").Size(100)), Paragraph("Desc", 40))
             .Width(400)
             .At(Anchor::TopLeft));
    EXPECT_LT(Box("Card/Icon").x, 100);

    // The longer title would push the icon out of the 400 wide card. It gets the 300 that the icon
    // leaves and has to fit its text into them.
    Localization::SetLanguage(Language::French);
    EXPECT_EQ(Box("Card/Icon").x, 300);
    EXPECT_TRUE(canvas.Get<Text>("Card/Title").Layout().Fits());

    auto& desc = canvas.Get<Text>("Card/Desc");
    desc.SetText("Vans bring the parcels, and the crews pack them all day long.");
    EXPECT_GE(desc.Layout().Lines().size(), 3u);
    // A paragraph keeps its font size and adds lines, and the card grows by their height.
    EXPECT_EQ(desc.Layout().FontSize(), 40);
    EXPECT_EQ(RectOf("Card").Height(), 100 + RectOf("Card/Desc").Height());
}

// Arabic lays the screen out as in a mirror: rows run from the right, corners and padding change sides, and an offset
// from an anchor counts from the right. Read back, positions are the same numbers in both directions.
TEST_F(UiLayout, ARightToLeftLanguageMirrorsTheScreenWhileItIsChosen)
{
    GameObject& panel = Show(
        Column(
            "Panel",
            Row("Title", Widget("Icon").Size(60), Widget("Name").Flex().Height(60), Widget("Close").Size(80)).Gap(10),
            Row("Stages", Widget("A").Size(100), Widget("B").Size(100)).Gap(20),
            Label("Caption", 40).Says("Hi").TextAlign(TextAlign::Left).Width(400))
            .Padding({30, 20, 10, 20})
            .Width(600)
            .At(Anchor::TopLeft, 40, -50));
    Show(Widget("Corner").Size(80).At(Anchor::TopRight, -16, -16));
    Show(Widget("Strip").Fill({100, 0, 20, 0}));
    const std::string_view paths[] = {"Panel",          "Panel/Title/Icon", "Panel/Title/Name", "Panel/Title/Close",
                                      "Panel/Stages/A", "Panel/Stages/B",   "Panel/Caption",    "Corner",
                                      "Strip"};
    std::vector<Vec4> english;
    for (std::string_view path : paths)
        english.push_back(Box(path));
    const Vec2 shifted = RectOf("Panel/Stages/B").AnchoredPosition();
    auto& caption = canvas.Get<Text>("Panel/Caption");
    EXPECT_LT(caption.Layout().Lines()[0].x, 10);

    Localization::SetLanguage(Language::Arabic);
    for (std::size_t index = 0; index < std::size(paths); ++index) {
        const Vec4 box = english[index];
        // The distance to the left edge becomes the distance to the right. The panel, 600 wide at
        // 40, goes to 1080 - 40 - 600 = 440.
        EXPECT_EQ(Box(paths[index]), Vec4(1080 - box.x - box.z, box.y, box.z, box.w)) << paths[index];
    }
    EXPECT_EQ(RectOf("Panel/Stages/B").AnchoredPosition(), shifted);
    EXPECT_GT(caption.Layout().Lines()[0].x, 300);

    // A shift made while mirrored moves it towards the row's start, and stays where it is put.
    panel.Get<RectTransform>().SetShift({50, -50});
    EXPECT_EQ(Box("Panel").x, 1080 - 50 - 600);
    Localization::SetLanguage(Language::English);
    EXPECT_EQ(Box("Panel").x, 50);
    // Back to the first shift, so that the boxes recorded at the start apply again and show that
    // two switches leave nothing behind.
    panel.Get<RectTransform>().SetShift({40, -50});
    for (std::size_t index = 0; index < std::size(paths); ++index)
        EXPECT_EQ(Box(paths[index]), english[index]) << paths[index];
}

TEST_F(UiLayout, AChangeMeasuresOnlyWhatDependsOnIt)
{
    Show(Column("Card", Paragraph("Desc", 40), Widget("Probe").With<Probe>()).Dock(Edge::Top));
    RunFrames();
    // Read after a frame, when the first layout is done, so that a later rise can come from the
    // new text alone.
    const int asked = canvas.Get<Probe>("Card/Probe").asked;
    canvas.Get<Text>("Card/Desc").SetText("More");
    RunFrames(3);
    EXPECT_EQ(canvas.Get<Probe>("Card/Probe").asked, asked);
}

// A plain rectangle is not laid out again for its children, but a change below one is, however deep.
TEST_F(UiLayout, AChangeBelowAPlainRectangleIsLaidOut)
{
    // The panel's size is fixed, so the longer title moves the icon inside it while the panel and
    // the button below stay put.
    Show(Column("Card",
                Widget("Panel").Size(400, 100).Children(Row("Row", Label("Title", 40), Widget("Icon").Size(100))),
                Widget("Ok").Size(200, 80))
             .At(Anchor::TopLeft));
    RunFrames();
    const Vec4 ok = Box("Card/Ok");
    const Vec4 panel = Box("Card/Panel");
    const float icon = Box("Card/Panel/Row/Icon").x;

    canvas.Get<Text>("Card/Panel/Row/Title").SetText("A much longer title");
    Instantiate(Widget("Badge").Size(40).On(Anchor::TopRight), &canvas.At("Card/Panel"));
    RunFrames();
    EXPECT_GT(Box("Card/Panel/Row/Icon").x, icon);
    // Centred on the corner: 400 - 20 across and 20 above the panel's top.
    EXPECT_EQ(Box("Card/Panel/Badge"), Vec4(panel.x + 380, panel.y - 20, 40, 40));
    EXPECT_EQ(Box("Card/Panel"), panel);
    EXPECT_EQ(Box("Card/Ok"), ok);
}

} // namespace
} // namespace qb
