#include "panels/offers/AdDoublePanel.h"
#include "panels/offers/OfferButtons.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Boost()
{
    // The pile's front coin is laid over with the coin of the scene that is being played.
    constexpr float pile = 250, coin = pile * 74 / 128;
    Widget picture =
        Stack(Icon("", "gold_pile", pile), GoldCoin("Coin", coin).On(Anchor::Center, pile * 25 / 128, -pile * 23 / 128),
              StarBadge("Factor", Literal("x2"), 150).On(Anchor::Right, 20, 50))
            .Size(pile)
            .With<Bob>(Vec2(0, 10));
    return Showcase(Tone::Gold, std::move(picture), Outlined("ClockText", 76),
                    ProgressBar("ColckProgressBar", Tone::Green), Caption("MaxTimeLabel").Tint(palette::ink));
}

Widget FinalReward()
{
    constexpr float secondsPerTurn = 10;
    Widget glow = Stack("RewardEffect", Glow("", 240, palette::gold),
                        Picture("", ShapePath("sunburst")).Size(240).Tint(palette::orange).With<Spin>(secondsPerTurn))
                      .Size(240)
                      .On(Anchor::Center)
                      .With<Pulse>(0.2f);
    Widget prize = Rounded(Stack(std::move(glow), Icon("RewardImage", {}, 136),
                                 Outlined("RewardNumText", 44).Width(180).At(Anchor::Bottom, 0, 2)),
                           PaleOf(Tone::Purple))
                       .Size(180);
    Widget dots = Grid({.columns = 5, .height = 72}, "NumIcons",
                       Repeat(AdDoublePanel::dotCount, [](int) { return Picture("Dot"); }))
                      .Gap(8);
    return CardRow(Column(std::move(dots), Note("BottomDesc"), Note("NextRewardLeftTimeText"),
                          TextButton<SimpleButton>("CollectButton", Tone::Purple, "offer_collect").Size(400, 108))
                       .Gap(16)
                       .Flex(),
                   std::move(prize));
}

Widget Layout()
{
    return DialogFrame({.title = "ui_ads_double_title", .tone = Tone::Orange}, Boost(), Body("Desc"), FinalReward(),
                       OfferButtons(false));
}

const PanelTemplate<AdDoublePanel> registration(PanelType::AdDoublePanel, Layout);

} // namespace
} // namespace qb
