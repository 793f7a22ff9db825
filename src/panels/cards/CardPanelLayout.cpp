/*
 * Lays out the card panel and registers it for PanelType::CardPanel, which finds "List/Content"
 * and "Obtain" by these names.
 */
#include "panels/cards/CardFace.h"
#include "panels/cards/CardPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Layout()
{
    // Three cards of 312 and two gaps of 18 make the grid 972 wide.
    return PageFrame({.title = "card_title", .icon = "cards"}, Note("Hint", "card_hint"),
                     Scroll("List", Grid({3, CardFace::width, CardFace::height}, "Content").Gap(18)).Flex(),
                     ButtonRow(TextButton<SimpleButton>("Obtain", Tone::Orange, "card_obtain", "box_gold").Width(620)));
}

const PanelTemplate<CardPanel> registration(PanelType::CardPanel, Layout);

} // namespace
} // namespace qb
