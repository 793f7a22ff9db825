/*
 * Renders widgets to screenshots and reads single pixels back, or counts what a canvas puts in its
 * draw list. Box gives a widget's place in canvas units from the top left, and the window has half
 * as many pixels each way, so sample points are halved before ColorAt reads them. Samples keep
 * clear of edges, icons and text where an exact colour is expected.
 */
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "support/Photographer.h"
#include "support/UiTest.h"

namespace qb {
namespace {

using namespace ui;
using UiDrawing = UiTest;

constexpr Color red = Color::Hex(0xff0000);
constexpr Color ink = Color::Hex(0x22304a);
constexpr std::string_view rounded = "Quellbrook/Images/Theme/round";

// Truncates to whole pixels and drops alpha. The signed result lets two colours be subtracted
// without wrapping round.
glm::ivec3 ColorAt(const Screenshot& shot, Vec2 fromTopLeft)
{
    const auto& pixel = shot.At(static_cast<int>(fromTopLeft.x), static_cast<int>(fromTopLeft.y));
    return {pixel[0], pixel[1], pixel[2]};
}

// The index goes into the name, so a test can reach one row by path, as in "View/Row1/Buy"; the
// nameless columns are left out of such paths.
Widget UpgradeRow(int index)
{
    return Row(fmt::format("Row{}", index), Picture("Icon", "Quellbrook/Images/Icons/parcel").Size(120),
               Column(Label("Title", 44, ink).Says("Capacity").TextAlign(TextAlign::Left),
                      Paragraph("Desc", 32, ink)
                          .Says("Each worker carries <color=#00c661>8 parcels</color> a trip")
                          .TextAlign(TextAlign::Left))
                   .Flex(),
               Row("Buy", Picture("Icon", "Quellbrook/Images/Icons/gold").Height(56),
                   Label("Text", 44).Says("9.60K").Outline(ink, 4))
                   .Gap(8)
                   .Justify(Align::Center)
                   .Size(260, 120)
                   .Background("Quellbrook/Images/Theme/button_green")
                   .Clickable())
        .Gap(24)
        .Padding(24)
        .Background(rounded);
}

TEST_F(UiDrawing, ACardIsFilledGreyedAndClipped)
{
    Show(Widget().Background(Color::Black()));
    GameObject& card = Show(Column("Card", Label("Title", 56, ink).Says("Line 2"),
                                   Bar("Bar", Plate("Fill", rounded, red)).Height(48).Background(rounded, ink),
                                   Scroll("View", Column(Repeat(6, UpgradeRow)).Gap(16)).Height(700))
                                .Gap(24)
                                .Padding(32)
                                .Background(rounded, Color::Hex(0xdde4f2))
                                .Width(1000)
                                .At(Anchor::Center));
    card.Get<Slider>("Bar").SetValue(0.5f);
    card.Get<Button>("View/Row1/Buy").interactable = false;

    Photographer photographer;
    const Screenshot shot = photographer.Shoot("ui-card");
    // Share runs from 0 to 1 across the widget. A box at x 100 with width 400 and share 0.5 gives
    // canvas x 300, which is pixel 150.
    const auto colorIn = [&](std::string_view path, Vec2 share) {
        const Vec4 box = Box(path);
        return ColorAt(shot, (Vec2(box) + Vec2(box.z, box.w) * share) / 2.f);
    };
    EXPECT_EQ(colorIn("Card/Bar", {0.45, 0.5}), glm::ivec3(255, 0, 0));
    EXPECT_EQ(colorIn("Card/Bar", {0.55, 0.5}), glm::ivec3(0x22, 0x30, 0x4a));
    // Near the left end of the button, beside the gold icon, so the plate's own colour is read:
    // green when enabled, without a green cast when not.
    const glm::ivec3 enabled = colorIn("Card/View/Row0/Buy", {0.08, 0.6});
    const glm::ivec3 disabled = colorIn("Card/View/Row1/Buy", {0.08, 0.6});
    EXPECT_GT(enabled.g, enabled.r + 50);
    EXPECT_EQ(disabled.g, disabled.r);
    // Rows are at least 120 + 2 * 24 = 168 high with a gap of 16, so Row5 starts 920 or more down
    // a view of 700. Unclipped, it would show here instead of the black backdrop.
    EXPECT_EQ(colorIn("Card/View/Row5", {0.5, 0.1}), glm::ivec3(0));
}

// Arabic fills a bar from the right and turns an arrow round; a coin stays as it is.
TEST_F(UiDrawing, ARightToLeftScreenFillsFromTheRightAndTurnsOnlyArrows)
{
    Show(Widget().Background(Color::Black()));
    GameObject& bar =
        Show(Bar("Bar", Plate("Fill", rounded, red)).Size(600, 48).Background(rounded, ink).At(Anchor::Top));
    bar.Get<Slider>().SetValue(0.3f);
    Show(Picture("Arrow", "Quellbrook/Images/Icons/next")
             .Size(200)
             .At(Anchor::Center, 0, 150)
             .Set<Image>([](Image& image) { image.showsDirection = true; }));
    Show(Picture("Coin", "Quellbrook/Images/Icons/gold").Size(200).At(Anchor::Center, 0, -150));

    Photographer photographer;
    const Screenshot english = photographer.Shoot();
    Localization::SetLanguage(Language::Arabic);
    const Screenshot arabic = photographer.Shoot("ui-right-to-left");

    // Box is asked after the switch to Arabic, for both pictures. That holds because bar, arrow
    // and coin are centred and mirroring leaves their boxes in place.
    const auto at = [&](const Screenshot& shot, std::string_view path, Vec2 share) {
        const Vec4 box = Box(path);
        return ColorAt(shot, (Vec2(box) + Vec2(box.z, box.w) * share) / 2.f);
    };
    for (const float x : {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f})
        EXPECT_EQ(at(arabic, "Bar", {x, 0.5f}), at(english, "Bar", {1 - x, 0.5f})) << x;
    // Needed beside the mirror check, which two empty bars would pass as well.
    EXPECT_EQ(at(arabic, "Bar", {0.9f, 0.5f}), glm::ivec3(255, 0, 0));
    // Edges fall on other pixels once turned, and so are only alike, and a thin stroke may be missed.
    const auto alike = [](glm::ivec3 one, glm::ivec3 other) {
        return glm::all(glm::lessThan(glm::abs(one - other), glm::ivec3(48)));
    };
    // Out of 100 samples. The second count shows that the arrow did change, since a symmetrical or
    // blank picture would satisfy the first.
    int turned = 0, differs = 0;
    for (float x = 0.05f; x < 1; x += 0.1f)
        for (float y = 0.05f; y < 1; y += 0.1f) {
            EXPECT_EQ(at(arabic, "Coin", {x, y}), at(english, "Coin", {x, y})) << x << "," << y;
            turned += alike(at(arabic, "Arrow", {x, y}), at(english, "Arrow", {1 - x, y}));
            differs += !alike(at(arabic, "Arrow", {x, y}), at(english, "Arrow", {x, y}));
        }
    EXPECT_GE(turned, 85);
    EXPECT_GT(differs, 5);
}

TEST_F(UiDrawing, WorldWidgetsStandInTheSceneAndGrowWithTheZoom)
{
    const Vec3 place(10, 4, 20);
    GameObject& layer = Instantiate(Node("Root"), &Instantiate(WorldCanvas("World", 24)));
    Instantiate(Widget("Tip").Size(96).Background(red), &layer).SetPosition(place);

    Photographer photographer;
    for (const float size : {40.f, 20.f}) {
        Photographer::Aim(place, size);
        const Screenshot shot = photographer.Shoot();
        // The widget is 96 canvas units at 24 to a world unit, so 4 wide and 2 from centre to
        // edge. The samples lie 2 pixels inside and outside its lower right corner.
        const float halfSide = 2 * Camera::Main().PixelsPerUnit();
        EXPECT_EQ(ColorAt(shot, Vec2(270, 480) + halfSide - 2.f), glm::ivec3(255, 0, 0)) << size;
        EXPECT_NE(ColorAt(shot, Vec2(270, 480) + halfSide + 2.f), glm::ivec3(255, 0, 0)) << size;
    }
}

TEST_F(UiDrawing, TheTypewriterRevealsTheTextOverTime)
{
    auto& text = Show(Paragraph("Text", 40)).Get<Text>();
    const auto glyphsDrawn = [] {
        DrawList list;
        Canvas::DrawAll(list);
        return list.Runs().size();
    };
    // Six glyphs in one second, with the tags not counted: 0.55 * 6 = 3.3, so three are out.
    text.Type("ab<color=#ff0000>cd</color>ef", 1);
    EXPECT_EQ(glyphsDrawn(), 0u);
    RunSeconds(0.55);
    EXPECT_EQ(glyphsDrawn(), 3u);
    text.FinishTyping();
    EXPECT_EQ(glyphsDrawn(), 6u);
}

} // namespace
} // namespace qb
