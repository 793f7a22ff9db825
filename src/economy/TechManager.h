#pragma once

#include "core/config/ProgressConfigs.h"
#include "core/data/SavedRecords.h"
#include "economy/boosters/Booster.h"
#include "engine/core/Global.h"

#include <map>

namespace qb {

// The permanent upgrades that gems buy. Only a tech's level is saved: each load applies that level's booster anew, and
// a new level applies what it gives beyond the last.
class TechManager : public Singleton<TechManager> {
public:
    struct NextLevelConfig {
        bool exists = false;
        TechConfig config; // at the top, that of the last level
    };

    void Initialize();

    // The techs to offer: those at the top, and those whose next level the player has come far enough for. They are
    // the record's own, and last as long as the load.
    std::vector<TechData*> GetItems() const;
    // A zero row, and no booster, at level 0.
    TechConfig GetCurLevelConfig(const TechData& data) const;
    BoosterPtr GetCurBooster(const TechData& data) const;
    NextLevelConfig GetNextLevelConfig(const TechData& data) const;

    // The caller has paid for it.
    void NextLevel(TechData& data);

private:
    friend Singleton;
    TechManager() = default;

    TechConfig Row(int typeId, int level) const;

    // By type, then by level.
    std::map<int, std::map<int, TechConfig>> techConfigs;
};

} // namespace qb
