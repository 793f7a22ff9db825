/*
 * Describes the page and its two kinds of card as widget trees, and registers them during static
 * initialization. PrestigePanel.cpp finds the children by the names given here, so a renamed child
 * must be renamed there as well.
 */
#include "panels/upgrades/PrestigePanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

// A card over the stretch of road that leads up to it.
Widget OnTheRoad(Widget card)
{
    // AddCard switches Road off for a centre without a road picture. The gap is zero so that the
    // road touches the card.
    return Column(std::move(card), Picture("Road").Size(480, 64)).Gap(0);
}

Node Item()
{
    Widget picture = IconWell("Icon", {}).Children(Icon("OverIcon", "done", 60).On(Anchor::BottomRight, -16, 20));
    // Here starts hidden, and InitUnlock settles it for reached centres; hidden ones leave it as
    // it is. PrestigeItem sits on the outermost node because AddCard looks for it on the card
    // itself, not on a child.
    return OnTheRoad(CardRow(std::move(picture), Column(Left(Heading("Title")), Left(Note("Desc"))).Flex(),
                             StarBadge("Factor", {}, 132),
                             Badge("Here", Tone::Blue, "ui_prestige_here").On(Anchor::Top).Hidden()))
        .With<PrestigeItem>();
}

Node Offer()
{
    Widget picture = Icon("Icon", {}, 300).With<Bob>(Vec2(0, 10));
    Widget stage = Showcase(Tone::Gold, std::move(picture), Headline("Title"), Note("Desc").Tint(palette::ink))
                       .Children(StarBadge("Factor", {}, 190).With<Pulse>().On(Anchor::TopRight, -150, -130));
    return OnTheRoad(Card(std::move(stage),
                          Row(StatTile("Profit", "profit", "ui_prestige_profit"),
                              StatTile("Lines", "machine", "ui_prestige_lines"))
                              .Gap(16),
                          Row(Column(CountingBar("Savings"),
                                     Left(Note("Terms", "ui_prestige_terms")).FontSize(metrics::smallestText))
                                  .Gap(8)
                                  .Flex(),
                              BuyControl("BuyBtn", "ui_prestige_rebuild"))
                              .Gap(metrics::gap)))
        .With<PrestigeItem>();
}

Widget Layout()
{
    // These two names form the path List/Content, under which AddCard adds its rows.
    return PageFrame({.title = "ui_prestige_title", .icon = "prestige"}, Scroll("List", Column("Content")).Flex());
}

// Both paths must equal smallCard and offerCard in PrestigePanel.cpp, which loads the cards by
// them.
const PrefabRegistration item("Quellbrook/Prefabs/UI/PrestigeItem", Item);
const PrefabRegistration offer("Quellbrook/Prefabs/UI/PrestigeOffer", Offer);
const PanelTemplate<PrestigePanel> registration(PanelType::PrestigePanel, Layout);

} // namespace
} // namespace qb
