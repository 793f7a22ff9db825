#include "panels/cards/Celebration.h"
#include "panels/offers/AdDialPanel.h"
#include "panels/offers/DialAwardPanel.h"
#include "panels/offers/LuckyWheel.h"
#include "panels/offers/OfferButtons.h"
#include "ui/popup/PanelTemplate.h"
#include "ui/rewards/RewardWidgets.h"

// The lucky wheel, and its prize.
namespace qb {
namespace {

using namespace kit;

Widget Figure(std::string name, std::string_view icon, const Words& caption)
{
    return CardRow(Icon("", icon, 76), Column(Left(Caption("", caption)), Left(Heading(std::move(name)))).Flex())
        .Flex();
}

Widget WheelLayout()
{
    return DialogFrame(
        {.title = "lucky_spin_title", .tone = Tone::Purple}, Stack(LuckyWheel::Build("Wheel")).Padding({0, 30, 0, 0}),
        Row(Figure("textTimesLeft", "wheel", "lucky_spin_left"),
            Figure("textTimeRefresh", "clock", "lucky_spin_refill"))
            .Gap(metrics::gap),
        ButtonRow(WatchButton("lucky_spin_watch"),
                  TextButton<SimpleButton>("ClaimButton", Tone::Green, "lucky_spin_free", "gift").Width(560)));
}

Widget PrizeLayout()
{
    return DialogFrame(
               {.title = "lucky_spin_won", .tone = Tone::Orange, .icon = "trophy", .closeButton = false},
               Showcase(Tone::Gold,
                        Stack(Glow("", 640).On(Anchor::Center), PrizePicture("nodeAwardItem", 380)).Height(480)),
               Body("textItemDesc").FontSize(50).Tint(palette::ink),
               TextButton<SimpleButton>("CollectButton", Tone::Green, "offer_collect").Width(560))
        .Children(celebration::Burst("Burst"));
}

const PanelTemplate<AdDialPanel> wheel(PanelType::AdDialPanel, WheelLayout);
const PanelTemplate<DialAwardPanel> prize(PanelType::DialAwardPanel, PrizeLayout);

} // namespace
} // namespace qb
