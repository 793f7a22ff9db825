#pragma once

#include "core/config/RewardConfigs.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Reactive.h"

#include <vector>

namespace qb {

struct CardData;

// The machine card of one line. Collected copies are spent on its levels, each of which multiplies the line's income
// and gives it a better machine. It lasts for one load of the record; whoever may outlive that holds it as a Ref.
class Card : public Object {
public:
    // Takes the line's rows by rising level, of which there must be some. Without saved data it is at level 1.
    Card(std::vector<MachineCardConfig> configs, const CardData* data);

    void SetLevel(int level);
    // Copies beyond MaxCount are lost. `from` names their source in analytics.
    void Add(int count, std::string_view from);
    // False when too few copies are held.
    bool Upgrade();

    // Whether the player has ever owned its line.
    bool Unlocked() const;
    bool IsMax() const { return Level.Get() >= std::ssize(configs); }
    bool ExceedMaxCount() const { return Count.Get() >= MaxCount; }
    const MachineCardConfig& CurrentConfig() const { return configs[currentConfigIndex]; }

    const std::vector<MachineCardConfig> configs;
    const int id;

    Reactive<int> Level;
    Reactive<int> Count; // copies held
    Reactive<int> UpgradeCount; // copies that the next level takes; the largest int at the last
    int MaxCount = 0; // copies that all further levels take
    Reactive<double> DisplayProfitMultiplier{1};

    Reactive<std::string> Name; // text keys
    Reactive<std::string> LevelName;
    Reactive<std::string> Sprite;
    Reactive<std::string> Prefab; // the machine's model

private:
    int currentConfigIndex = 0;
};

} // namespace qb
