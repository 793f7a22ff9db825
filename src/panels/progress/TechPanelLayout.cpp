/*
 * Builds the tech row and its sheet under the names by which TechItemView and TechPanel look the
 * parts up, such as Ratio and UpgradeButton. A row holds both the button and the completed mark,
 * of which UpdateData shows one. The sheet starts with the More card alone in Content, where the
 * panel then adds the rows.
 */
#include "panels/progress/TechPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

constexpr float rowHeight = 256;
constexpr float buttonWidth = 230;
// The part of a row shows that the list goes on.
constexpr float rowsShown = 4.5f;

Widget GemButton()
{
    return face::Blank("UpgradeButton", Tone::Green)
        .Size(buttonWidth, 140)
        .Children(Column(LabelOn(Tone::Green, "Text", 32, "tech_upgrade"),
                         Row(Icon("", "gem", 56), LabelOn(Tone::Green, "PriceText", 46)).Gap(8).Justify(Align::Center))
                      .Flex())
        .With<SimpleButton>();
}

Node Item()
{
    // As wide as the button, so the middle column keeps its width when one takes the other's
    // place.
    Widget completed =
        Column("CompletedMark", Icon("", "done", 104), Line("Text", "tech_completed")).Width(buttonWidth);
    return CardRow(
               LevelWell({}, Tone::Purple),
               Column(Left(Heading("Name")), Left(Note("Desc")).Height(84), CountingBar("Ratio", Tone::Purple)).Flex(),
               GemButton(), std::move(completed))
        .Height(rowHeight)
        .With<TechItemView>();
}

Widget Layout()
{
    Widget more = CardRow("More", IconWell("", "lock", Tone::Slate), Left(Body("Text", "tech_more")).Flex());
    // The visible height comes to 4.5 times 256, or 1152, plus three and a half gaps.
    return SheetFrame({.title = "tech_title", .tone = Tone::Purple, .icon = "tech"}, Note("Hint"),
                      Scroll("List", Column("Content", std::move(more).Height(rowHeight)).Gap(metrics::gap))
                          .Height(rowsShown * (rowHeight + metrics::gap) - metrics::gap));
}

const PrefabRegistration item("Quellbrook/Prefabs/UI/TechItem", Item);
const PanelTemplate<TechPanel> registration(PanelType::TechPanel, Layout, {.IsBuyGem = true});

} // namespace
} // namespace qb
