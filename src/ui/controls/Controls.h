#pragma once

#include "ui/controls/AdIcon.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/ToggleButton.h"
#include "ui/controls/UpgradeButton.h"
#include "ui/kit/Buttons.h"

// The kit's widgets that know the game: each comes with the component that keeps it up to date.
namespace qb::kit {

// A BuyButton and an UpgradeButton, 300 x 132, with the caption above the price. Children: Button, Button/Text,
// Button/PriceText; the second also FullImage and FullImage/FullText.
Widget BuyControl(std::string name, const Words& caption = {});
Widget UpgradeControl(std::string name, const Words& caption = {});

// A ToggleButton.
Widget ToggleSwitch(std::string name);

// An AdIcon, for a button's row. Children: WatchIcon, CouponIcon, NumText.
Widget AdBadge(std::string name = "AdIcon", float size = 76);
// A SimpleButton, 480 x 132, for a reward that costs a video or a coupon. Children: AdIcon, Text.
Widget AdButton(std::string name, const Words& words = {}, Tone tone = Tone::Green);

// The coin of the scene that is being played: a picture with a GoldIcon.
Widget GoldCoin(std::string name, float size);

} // namespace qb::kit
