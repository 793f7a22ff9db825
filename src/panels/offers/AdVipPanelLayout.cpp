#include "panels/offers/AdVipPanel.h"
#include "panels/offers/OfferButtons.h"
#include "ui/popup/PanelTemplate.h"
#include "ui/skins/SceneSkins.h"

namespace qb {
namespace {

using namespace kit;

constexpr float giftSize = 260;

Widget Coins()
{
    return Stack("Reward_MoneyIcon", GoldCoin("", 140).On(Anchor::Center, -70, -40),
                 GoldCoin("", 140).On(Anchor::Center, 70, -40), GoldCoin("", 180).On(Anchor::Center, 0, 24))
        .Size(giftSize);
}

Widget Gift()
{
    return Column(Stack(Glow("", 440).On(Anchor::Center), Coins(), Icon("Reward_GemIcon", "gem_pile", giftSize))
                      .Size(giftSize)
                      .With<Bob>(Vec2(0, 14)),
                  Outlined("Reward_Earning", 92).Width(340))
        .AlignItems(Align::Center);
}

// He stands on the lower edge of the stage, which cuts him off at the waist.
Widget Visitor()
{
    return Picture("Visitor")
        .Size(500, 600)
        .With<UIAutomaticSetting>(AutomaticTarget::Icon_Vip_Investor)
        .With<Bob>(Vec2(0, -8));
}

Widget Layout()
{
    Widget stage =
        Stack(Visitor().At(Anchor::BottomLeft, -30, -metrics::margin - 4), Gift().On(Anchor::Right, -165, 0));
    return DialogFrame({.title = "vip_title", .tone = Tone::Purple, .icon = "crown"},
                       Showcase(Tone::Gold, Bubble("Greeting", {}, 796), std::move(stage).Height(570)), OfferButtons());
}

const PanelTemplate<AdVipPanel> registration(PanelType::AdVipPanel, Layout);

} // namespace
} // namespace qb
