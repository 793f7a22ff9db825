#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Event.h"

namespace qb {

// The camera's scripted moves, for the tutorial and the rebuild: `CameraMoves::Get().MoveTutorialVanPos()`. Those
// marked "advances" raise `arrived` when they end. A path that is started does not stop the one before it.
class CameraMoves {
public:
    // Between two views this is a stand-in that does nothing.
    static CameraMoves& Get()
    {
        CameraMoves* moves = Port<CameraMoves>::Find();
        return moves ? *moves : Global<CameraMoves>();
    }

    virtual ~CameraMoves() = default;

    virtual void MoveTutorialDefaultPos() {} // draws back to the opening view; advances
    virtual void MoveTutorialVanPos() {} // cuts to the road
    virtual void StartTutorialMoveCameraPath1() {} // with the first van to the yard
    virtual void StartTutorialMoveCameraPath2() {} // on to its dock
    virtual void StartTutorialMoveCameraPath3() {} // with its parcels through the presorter
    virtual void StartTutorialMoveCameraPath4() {} // to the first line
    virtual void StartTutorialMoveCameraPath5() {} // back to the waiting vans; advances
    virtual void StartTutorialMoveCameraPath6() {} // to the docks; advances
    virtual void StartTutorialMoveCameraPath7() {} // to the yard; advances
    virtual void StartTutorialMoveCameraPath8() {} // with the second van to its dock
    virtual void StartTutorialMoveCameraPath8_2() {} // cuts to where that ends
    virtual void StartTutorialMoveCameraPath9() {} // to the presorter; advances
    virtual void StartTutorialMoveCameraPath10() {} // to the first line, and points at it; advances
    virtual void StartTutorialMoveCameraPath11() {} // to the free coins; advances
    virtual void ReturnHome() {} // from the coins to the view in which every game begins
    // Stops the path that was started last.
    virtual void StopTutorialMoveCamera() {}

    // Flies in over a new centre, with input blocked.
    virtual void StartRebuildlMoveCamera() {}

    // The tutorial's cue for its next sub-step.
    Event<> arrived;
};

} // namespace qb
