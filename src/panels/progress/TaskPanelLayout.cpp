/*
 * Builds the quest row and the sheet for the rows, and registers both during static
 * initialisation. Each row built from the prefab path carries a TaskPanelItem. ItemContent, the
 * place for the rows, lies in one stack with CompleteText, the trophy and its words.
 */
#include "panels/progress/TaskPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

constexpr float rowHeight = 256;
// Three rows have only two gaps between them, so the sheet takes three times row and gap, less one
// gap: 768 plus two gaps.
constexpr int rowsShown = 3;

Node Item()
{
    return CardRow(
               IconWell("Icon", {}, Tone::Orange, 132),
               Column(Left(Heading("DescText1")), Left(Note("DescText2")).Height(84), CountingBar("Progress")).Flex(),
               Column(Amount("Reward", "gem", 52),
                      TextButton<SimpleButton>("CollectButton", Tone::Green, "quest_collect").Size(240, 108))
                   .Gap(12)
                   .Width(240))
        .Height(rowHeight)
        .Group()
        .With<TaskPanelItem>();
}

Widget Layout()
{
    Widget complete = Showcase(Tone::Gold, Icon("", "trophy", 300), Body("Text", "quest_all_done").Tint(palette::ink));
    // The height is fixed, so that the sheet stands still while one row replaces another.
    return SheetFrame({.title = "quest_title", .tone = Tone::Orange, .icon = "quests"},
                      Stack(Column("ItemContent").Gap(metrics::gap), std::move(complete).Named("CompleteText"))
                          .Height(rowsShown * (rowHeight + metrics::gap) - metrics::gap));
}

const PrefabRegistration item("Quellbrook/Prefabs/UI/TaskItem", Item);
const PanelTemplate<TaskPanel> registration(PanelType::TaskPanel, Layout);

} // namespace
} // namespace qb
