#pragma once

#include "core/data/SceneType.h"
#include "engine/core/Global.h"

namespace qb {

// How the rules and the panels restart or leave the game. A restart takes the view down behind a screen of its own and
// builds it anew. One that is asked for while another runs, or before loading is over, is ignored.
class Restarts {
public:
    static Restarts& Get() { return Port<Restarts>::Get(); }

    // Loads the record of a new account, behind the loading screen.
    virtual void ReloadGame() = 0;
    // Logs in and loads the record again.
    virtual void RebootGame() = 0;
    // Moves on to the next centre.
    virtual void RebuildGame() = 0;
    // Changes between the main scene and the event scene.
    virtual void SelectScene(SceneType sceneType) = 0;
    virtual void AppExit() = 0;

    // Whether the game is being played: false while it loads or restarts.
    virtual bool IsLoadOver() const = 0;
    // Opens the time in which the cross-promotion icon may show, unless a tutorial or an event is being played.
    virtual void TryShowAppIcon() = 0;

protected:
    ~Restarts() = default;
};

} // namespace qb
