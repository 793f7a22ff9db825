/*
 * Builds the layouts of three small reward panels and registers each under its panel type. All
 * three put a picture and the worth of the reward on top through Reward, so the names
 * IconAwardType and Reward_Earning are common to them; below come a text and the buttons.
 */
#include "panels/offers/AdGemPanel.h"
#include "panels/offers/AdSpeedPanel.h"
#include "panels/offers/AdVanPackagePanel.h"
#include "panels/offers/OfferButtons.h"
#include "ui/popup/PanelTemplate.h"

// The small offers that a side tip opens.
namespace qb {
namespace {

using namespace kit;

// The reward's picture over what it is worth.
template <class... Icons>
Widget Reward(Tone tone, std::string_view picture, float fontSize, Icons... icons)
{
    // The extra icons stand before the amount in the order in which they are passed, and there may
    // be none.
    return Showcase(tone, Icon("IconAwardType", picture, 340).With<Bob>(Vec2(0, 14)),
                    Row(std::move(icons)..., Outlined("Reward_Earning", fontSize)).Gap(16).Justify(Align::Center));
}

Widget GemLayout()
{
    return DialogFrame({.title = "ad_gem_title", .tone = Tone::Purple},
                       Reward(Tone::Purple, "gem_pile", 104, Icon("", "gem", 104)),
                       Column(Body("Desc", "ad_gem_desc"), Caption("remainingText")).Gap(12), OfferButtons());
}

Widget SpeedLayout()
{
    // Neither a title nor a picture for the reward is given here, unlike in the other two layouts.
    return DialogFrame(
        {.tone = Tone::Orange},
        Reward(Tone::Orange, {}, 76, Icon("Reward_PackIcon", "parcel", 92), Icon("Reward_TimeIcon", "speed", 92)),
        Body("TextRewardDesc"), OfferButtons());
}

Widget VanPackageLayout()
{
    // Has a Watch button of its own instead of OfferButtons. It must keep the name WatchButton, by
    // which OfferPanel looks it up.
    return DialogFrame({.title = "ad_van_package_title", .tone = Tone::Orange},
                       Reward(Tone::Orange, "van", 76, Icon("", "parcel", 92)), Body("TextRewardDesc"),
                       TextButton<SimpleButton>("WatchButton", Tone::Green, "ui_vip_video_btn", "video").Width(560));
}

const PanelTemplate<AdGemPanel> gem(PanelType::AdGemPanel, GemLayout);
const PanelTemplate<AdSpeedPanel> speed(PanelType::AdSpeedPanel, SpeedLayout);
const PanelTemplate<AdVanPackagePanel> vanPackage(PanelType::AdVanPackagePanel, VanPackageLayout);

} // namespace
} // namespace qb
