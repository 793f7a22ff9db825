#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "logistics/views/lines/GeneratorPath.h"

#include <cstring>

namespace qb {

// One member of a line's crew. The crew view decides what it does; this shows it, with its animation, its effects and
// the package in its hands.
class GeneratorWorker : public Component {
public:
    enum class Status { Moving, Turning, Unloading, Loading, Takeup, PutDown };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Status CurrentStatus() const { return status; }
    void SetCurrentStatus(Status value);
    bool IsPaused() const { return paused; }
    void SetPause(bool value);
    void SetSpeed(float value) { animator->speed = value; }

    GameObject* Package() const { return package.Get(); }
    // One that it still holds goes back to the pool.
    void SetPackage(GameObject* value);
    // Gives up the package to whoever takes it next.
    GameObject* HandOverPackage() { return std::exchange(package, nullptr).Get(); }

    // Sets off from the start of a path.
    void StartPath(int pathIndex);
    void UpdateMovingStatus(const GeneratorPath::Path& path, GeneratorPath::Anchor anchor);
    // Call it each frame in which there is nothing to do, and the worker now and then stretches or looks about.
    void UpdateIdle();
    void Earning();
    void Upgrade() { levelUpEffect->Play(); }

    // An in-worker feeds the machine, and an out-worker takes from it.
    bool IsOut = false;
    // The crew slot, which is also the conveyor's lane.
    int Index = 0;
    int PathCarry = 0;
    int PathReturn = 0;
    int PathIndex = 0;
    GeneratorPath::Anchor PathAnchor;
    // How many parcels the package stands for.
    double PackageCount = 0;
    // Crew seconds spent so far in a timed phase: taking up, turning, unloading, putting down or loading.
    float PhaseTime = 0;

    Ref<ParticleSystem> earningEffect;
    Ref<ParticleSystem> levelUpEffect;
    Ref<ParticleSystem> bornEffect;
    Ref<GameObject> hand;

private:
    // Where the worker stood and how it faced at each step of its last walk along one path. A walk often starts from
    // the same place and heading as the one before, and each of its steps then comes out the same to the bit until the
    // two part, so those steps are taken from here rather than worked out again.
    class KeptWalk {
    public:
        // Where a step sets off from, with the frame's time. Steps are compared bit by bit.
        struct Start {
            GeneratorPath::Anchor anchor;
            Quat heading;
            float delta;
        };
        struct Step {
            Start start;
            Vec3 position;
            Quat rotation;
        };

        // Starts the next walk along `path`.
        void Begin(const GeneratorPath::Path& along);
        // The step that the last walk took from the same start, as the next step of this one.
        const Step* Follow(const GeneratorPath::Path& along, const Start& start)
        {
            static_assert(sizeof(Start) == sizeof(GeneratorPath::Anchor) + sizeof(Quat) + sizeof(float));
            if (&along != path || cursor >= steps.size() ||
                std::memcmp(&steps[cursor].start, &start, sizeof(Start)) != 0)
                return nullptr;
            return &steps[cursor++];
        }
        // Where the two walks part, this one goes on its own way.
        void Add(const GeneratorPath::Path& along, const Step& step);

    private:
        const GeneratorPath::Path* path = nullptr;
        std::vector<Step> steps;
        std::size_t cursor = 0;
    };

    void SetCarry(bool value);

    Status status = Status::Moving;
    bool paused = false;
    float idleTime = 0;
    Vec3 effectOffset{0};
    Ref<GameObject> package;
    Ref<Animator> animator;
    // The carrying walk, and the walk back.
    KeptWalk carryWalk;
    KeptWalk returnWalk;
    bool startsWalk = false;
};

} // namespace qb
