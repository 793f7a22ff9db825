/*
 * Fills one reward line from the config of RewardId when the line starts; a later change of either
 * field is not shown.
 */
#include "panels/coffee/CoffeeBeansItem.h"

#include "core/config/ConfigManager.h"
#include "core/config/RewardConfigs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace qb {

void CoffeeBeansItem::OnStart()
{
    const CoffeeGameConfig config = ConfigManager::GetCoffeeGameConfigById(RewardId);
    GameObject& line = GetObject();
    line.Get<Image>("Icon").SetSprite(fmt::format("Quellbrook/Images/Coffee/reward_icon{}", config.squars));
    line.Get<Text>("RewardNumTxt").SetText(fmt::format("x{}", Num));
    // 3 rewards worth 5 beans each read 15.
    line.Get<Text>("Beans/Text").SetText(std::to_string(config.coffee_beans_count * Num));
}

} // namespace qb
