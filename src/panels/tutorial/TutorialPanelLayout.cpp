#include "panels/tutorial/TutorialPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget NameTag()
{
    return Capsule(Row(LabelOn(Tone::Blue, "TitleText", 40)), palette::blue).Padding(40, 0).Height(76);
}

// The guide stands behind a card with her words on it.
Widget Speech()
{
    constexpr float rim = 8, radius = 44;
    Widget words = Paragraph("DescText", 48, palette::ink).TextAlign(TextAlign::Left);
    Widget card = Rounded(Stack(std::move(words)), palette::white, radius - rim).Padding({44, 52, 96, 28});
    return Widget("Speech").Size(1008, 290).Untouchable().Children(
        Icon("Guide", "Quellbrook/Images/Tutorial/guide", 400).On(Anchor::TopLeft, 190, 176),
        Rounded(Stack(std::move(card)), palette::ink, radius).Padding({rim, rim, rim, 2 * rim}).Fill(),
        NameTag().At(Anchor::TopRight, -44, 38), Icon("Arrow", "arrow_down", 64).At(Anchor::BottomRight, -32, 42));
}

Widget Layout()
{
    // It reaches beyond the screen, so that it covers all of it while the panel slides.
    constexpr float overhang = -300;
    return Widget().Fill().Children(
        Widget("ClickMask").Fill({overhang, overhang}).Background(palette::ink.WithAlpha(0)).Clickable(),
        Speech().At(Anchor::Bottom));
}

const PanelTemplate<TutorialPanel> registration(PanelType::TutorialPanel, Layout, {.NeedOverlay = false});

} // namespace
} // namespace qb
