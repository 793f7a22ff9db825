/*
 * Describes the dialog and its two row templates, which differ only in colour, and registers them
 * under the names the list asks for. BoxDetailsPanel and BoxDetailsItem find the nodes by the
 * names given here, so a rename must be made on both sides.
 */
#include "panels/boxes/BoxDetailsPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Node Item(Color color)
{
    return Rounded(Row(Icon("Icon", {}, 72), Left(Line("Name")).Flex(),
                       Right(Line("Probability")).Tint(palette::blue).Width(190)),
                   color, 24)
        .Gap(metrics::gap)
        .Padding(metrics::gap, 0)
        .Height(BoxDetailsPanel::rowHeight)
        .With<BoxDetailsItem>();
}

Widget Layout()
{
    return DialogFrame({}, Note("Hint", "box_probability_hint"), List("List", "Quellbrook/Prefabs/Card"));
}

const PrefabRegistration evenItem("Quellbrook/Prefabs/Card/BoxDetailsItem1", [] { return Item(PaleOf(Tone::Blue)); });
const PrefabRegistration oddItem("Quellbrook/Prefabs/Card/BoxDetailsItem2", [] { return Item(palette::paper); });
const PanelTemplate<BoxDetailsPanel> registration(PanelType::BoxDetailsPanel, Layout);

} // namespace
} // namespace qb
