#pragma once

#include "core/ports/PanelType.h"
#include "play/TutorialFollower.h"

#include <string>

namespace qb::play {

// Finds the bot's way about the screens: into a panel, across the map, and out of whatever is open. It buys nothing,
// watches nothing and never quits.
class Navigator {
public:
    explicit Navigator(Player& player) : player(player) {}

    // Leaves every panel, sheet and loading screen, until the centre shows with its HUD or the main tutorial leads.
    // Throws if there is no way out.
    void ReturnToCentre();
    // Plays one sub-step of the main tutorial. Throws if it cannot be done.
    void FollowTutorial();
    // From an event's centre to the player's own. Throws if there is no way.
    void LeaveEvent();

    // These answer false when the target is not to be reached, as when an offer has come up in front of it.
    bool Tap(std::string_view target);
    // Scrolls the open panel's list down until the target can be tapped.
    bool TapInList(std::string_view target);
    // Drags the map until the item can be tapped.
    bool TapMapItem(const std::string& name);
    // From the centre, by a button or a map item. Returns once the panel is at rest.
    bool Open(PanelType panel, const std::string& door);

    static bool IsShowing(PanelType panel);

private:
    void TryWayOut(int attempt);
    void DragTowards(Vec3 place);

    Player& player;
    TutorialFollower follower{player};
};

} // namespace qb::play
