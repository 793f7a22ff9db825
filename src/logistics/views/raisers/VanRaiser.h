#pragma once

#include "logistics/views/paths/ActionBot.h"
#include "logistics/views/paths/PathFollower.h"
#include "logistics/views/paths/WaitForAction.h"

namespace qb {

class Animator;
class RaiserVanManager;

// The lift van: it drives up to the far end of the hall, is loaded, and drives off. It is only for show.
class VanRaiser : public ActionBot {
public:
    static constexpr float loadSeconds = 50;

    struct ActionStart : ActionBase {
        explicit ActionStart(Vec3 position) : position(position) {}
        Vec3 position;
    };
    struct ActionMove : ActionBase {
        ActionMove(Path path, bool fromHere) : path(std::move(path)), fromHere(fromHere) {}
        Path path;
        // Whether it first drives straight to the path's start.
        bool fromHere;
    };
    struct ActionLoad : ActionBase {};
    struct ActionWaitLoad : ActionBase {};
    struct ActionUnload : ActionBase {};
    struct ActionEnd : ActionBase {};

    void OnCreate() override;
    void Initialize(RaiserVanManager& manager, int vanIndex);

    // A whole trip, and its two halves.
    void Run();
    void RunEnter();
    void RunLeave();

    int Index() const { return index; }
    bool WaitLoad() const { return waitLoad; }

    int index = 0;
    // It stands at the hall and waits for its turn to be loaded.
    bool waitLoad = false;
    ActionList EnterActions;
    ActionList LeaveActions;
    Ref<Animator> loadingAnimator;

private:
    Routine DoAction(ActionBase& action) override;
    Routine Drive(const ActionMove* move);
    Routine Load();

    Ref<PathFollower> follower;
    Ref<GameObject> package;
    Ref<RaiserVanManager> raiserManager;
    WaitForAction waitAction;
    ActionList trip; // the room of the last whole trip, for the next
};

} // namespace qb
