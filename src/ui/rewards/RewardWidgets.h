#pragma once

#include "ui/kit/Theme.h"
#include "ui/rewards/DialAwardItem.h"
#include "ui/rewards/RewardView.h"

// The widgets that show rewards, each with the component that fills it.
namespace qb::kit {

// A RewardView, square. It reads well from 140 up.
Widget RewardPicture(std::string name, float size);
// A DialAwardIcon, square.
Widget PrizePicture(std::string name, float size);
// A DialAwardItem for a wheel of this diameter. Children: Bg, Icon, Name.
Widget WheelWedge(std::string name, float diameter);

} // namespace qb::kit
