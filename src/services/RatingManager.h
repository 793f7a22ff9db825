#pragma once

#include "engine/core/Global.h"
#include "engine/core/Lifetime.h"

#include <string>

namespace qb {

// Decides when the player is to be asked for a rating: on building certain lines for the first time, and at most once
// in a cool-down. The decision waits in the save record until the building panel asks.
class RatingManager : public Singleton<RatingManager> {
public:
    void Initialize();

    // Whether the question is due.
    bool Active() const;
    // The question is being asked.
    void OnPopup();
    // Opens the game's page in the store.
    void ShowRate() const;

private:
    friend Singleton;
    RatingManager() = default;

    void SetActive(bool active);
    void OnLineBuilt();

    std::string ratingUrl; // the game's page in the store
    Scope load;
};

} // namespace qb
