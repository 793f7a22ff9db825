#pragma once

#include "engine/core/Global.h"

#include <vector>

namespace qb {

enum class AdGemLayer { Check, Start, Show, CoolDown };

// The free-gems offer, a cycle of which one layer runs at a time. Check waits until the offer may be made, and Start a
// while longer. Then Show has the side tip up and CoolDown follows it, in turns, until the day's claims are used up.
// While the offer's panel is open no layer runs; it starts the cool-down when it closes.
class AdGemManager : public Singleton<AdGemManager> {
public:
    // At each load.
    void Initialize();
    void Run(AdGemLayer layer);

    // The claims of the server's present day.
    static int AdGemShowCount();
    static bool NoAdGem();
    // Counts one claim.
    static void SetAdGemShowCount();
    // Draws an amount.
    int GetAdGem() const;

private:
    friend Singleton;
    AdGemManager() = default;

    void ReadSettings();
    bool MayStart() const;
    void ShowTip();

    // Both are empty while the offer is off in this scene. The second is a centre, and the lines to be open in it.
    std::vector<int> adGemRewardRanges;
    std::vector<int> adGemUnlockLimit;
    Scope running;
};

} // namespace qb
