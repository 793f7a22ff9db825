/*
 * Builds the widgets of OfflinePanel and registers them under its panel type. The panel finds them
 * by the names given here, in paths such as Manager_Time1/Value and BuyButton/Count, so a rename
 * has to be made in both places.
 */
#include "panels/offers/OfferButtons.h"
#include "panels/offers/OfflinePanel.h"
#include "ui/popup/PanelTemplate.h"
#include "ui/skins/SwapImage.h"

namespace qb {
namespace {

using namespace kit;

Widget Earnings()
{
    return Showcase(Tone::Gold, Icon("", "gold_bag", 230).With<Bob>(Vec2(0, 10)),
                    Row(GoldCoin("", 96), Outlined("Collect_Count", 100)).Gap(16).Justify(Align::Center),
                    Badge("ClaimTag", Tone::Red).At(Anchor::TopRight, -24, -24));
}

Widget Times()
{
    Widget cap = StatTile("Manager_Time1", "hourglass", "offline_earnings_max_time");
    // This list's single picture has index 0, which OfflinePanel selects once the offline manager
    // is owned.
    cap->At("Icon").AddComponent<SwapImage>(std::vector{IconPath("manager")});
    return Row(StatTile("Manager_Time2", "moon", "offline_earnings_away"), std::move(cap)).Gap(metrics::gap);
}

Widget Manager()
{
    return CardRow(IconWell("ManagerIcon", "manager", Tone::Blue, 140),
                   Column(Left(Heading("managerName")), Left(Note("Manager_Tip"))).Flex(),
                   TextButton<SimpleButton>("Manager_Button", Tone::Orange, "offline_manager_hire").Size(220, 108));
}

Widget Choices()
{
    Widget triple = face::Blank("BuyButton", Tone::Purple)
                        .Children(Icon("", "gem", 64), Outlined("Count", 38),
                                  LabelOn(Tone::Purple, "Text", 50, "offline_earnings_multiplier_3"))
                        .With<SimpleButton>();
    // WatchButton and NoAdButton are both built, but ShowWayToPay shows one in place of the other.
    // That leaves two buttons of equal width beside each other.
    return ButtonRow(WatchButton().Width(422),
                     TextButton<SimpleButton>("NoAdButton", Tone::Green, "offline_earnings_multiplier_2", "gift"),
                     std::move(triple).Size(422, 132));
}

Widget Layout()
{
    // ClaimButton stands below the choices and not among them, as it stays when the panel hides
    // those after a multiplication.
    return DialogFrame(
        {.title = "offline_earnings_title"}, Body("Desc"), Column(Earnings(), Times(), Manager()).Gap(metrics::gap),
        Column(Choices(), TextButton<SimpleButton>("ClaimButton", Tone::Blue, "offer_collect").Width(560)).Gap(20));
}

const PanelTemplate<OfflinePanel> registration(PanelType::OfflinePanel, Layout);

} // namespace
} // namespace qb
