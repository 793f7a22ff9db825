/*
 * Assembles widgets from the kit's parts and attaches the components that drive them. Those
 * components find their parts by child name, so a name such as "Button" or "PriceText" must change
 * in both places or in neither.
 */
#include "ui/controls/Controls.h"

#include "ui/skins/SceneSkins.h"

namespace qb::kit {
namespace {

constexpr Vec2 priceSize{300, 132};

Widget PriceFace(const Words& caption)
{
    Widget words = LabelOn(Tone::Green, "Text", 30, caption);
    // An empty caption is deactivated, not left out, so that BuyButton::SetCaption can find it and
    // show it later.
    words->SetActive(!caption.text.empty());
    Widget price = Row(GoldCoin("Icon", 54), LabelOn(Tone::Green, "PriceText", 44)).Gap(10).Justify(Align::Center);
    return face::Blank("Button", Tone::Green).Children(Column(std::move(words), std::move(price)).Flex());
}

} // namespace

// The outer stack carries BuyButton, and its child "Button" carries the Button that BuyButton
// looks up by that name.
Widget BuyControl(std::string name, const Words& caption)
{
    return Stack(std::move(name), PriceFace(caption).With<Button>()).Size(priceSize.x, priceSize.y).With<BuyButton>();
}

Widget UpgradeControl(std::string name, const Words& caption)
{
    Widget full =
        Row("FullImage", Icon("", "crown", 64), Heading("FullText", "ui_level_full").Tint(DeepOf(Tone::Orange)))
            .Gap(12)
            .Padding(20, 0)
            .Justify(Align::Center);
    // The row for the full level comes after the price face in the stack and so covers it when
    // shown.
    return Stack(std::move(name), PriceFace(caption).With<SimpleButton>(), Rounded(std::move(full), PaleOf(Tone::Gold)))
        .Size(priceSize.x, priceSize.y)
        .With<UpgradeButton>();
}

Widget ToggleSwitch(std::string name)
{
    return Switch(std::move(name)).With<ToggleButton>();
}

Widget AdBadge(std::string name, float size)
{
    // The number scales with the icons but never falls below the smallest text size: the default
    // 76 asks for 34.2.
    return Row(std::move(name), Icon("WatchIcon", "video", size), Icon("CouponIcon", "coupon", size),
               Outlined("NumText", std::max(size * 0.45f, metrics::smallestText)))
        .Gap(6)
        .With<AdIcon>();
}

Widget AdButton(std::string name, const Words& words, Tone tone)
{
    return face::Blank(std::move(name), tone)
        .Size(480, 132)
        .Children(AdBadge(), LabelOn(tone, "Text", 50, words))
        .With<SimpleButton>();
}

Widget GoldCoin(std::string name, float size)
{
    return Icon(std::move(name), "gold", size).With<GoldIcon>();
}

} // namespace qb::kit
