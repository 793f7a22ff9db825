#pragma once

#include "logistics/views/coffee/ActorBase.h"
#include "logistics/views/paths/Path.h"

namespace qb {

// One thing that an actor does for a while. It runs from OnEnter until its OnUpdate clears `inState`, and so takes at
// least one frame.
class BehaviorBase : public Component {
public:
    void Init(ActorBase& actor);
    Routine DoAction();

protected:
    virtual EnumState State() const = 0;
    // Reads what it needs from the scene.
    virtual void Refresh() {}
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnQuit() {}

    bool inState = false;
    Ref<ActorBase> owner;
};

// Stands about for a time between the two.
class BehaviorIdle : public BehaviorBase {
public:
    float idleTimeMin = 10;
    float idleTimeMax = 10;

protected:
    EnumState State() const override { return EnumState::Idle; }
    void OnEnter() override;
    void OnUpdate() override;

    float duration = 0;
    float tempTime = 0;
};

// Drinks a cup.
class BehaviorCoffee final : public BehaviorIdle {
public:
    static constexpr float seconds = 5;

private:
    EnumState State() const override { return EnumState::Coffee; }
    void OnEnter() override;
};

// Walks from wherever the actor stands to the first of its object's children, and on along the rest.
class BehaviorMove final : public BehaviorBase {
public:
    float rotationElasticity = 6;
    // Also the walking speed.
    float positionElasticity = 3;

private:
    EnumState State() const override { return EnumState::Move; }
    void Refresh() override { path = Path::FromMarkers(GetObject()); }
    void OnEnter() override;
    void OnUpdate() override;
    void OnQuit() override;

    Path path;
    float moveDistance = 0;
    // The way to the path's first point.
    float headDistance = 0;
    Quat headRotation{1, 0, 0, 0};
};

enum class ConditionType { None, GeneratorId };

// Behaviours that run one after the other, and what they depend on.
struct BehaviorInfo {
    // With GeneratorId: the line `value` is built, and the belt reaches it.
    bool IsAvailable() const;
    Routine DoAction() const;

    ConditionType type = ConditionType::None;
    int value = 0;
    std::vector<Ref<BehaviorBase>> behaviors;
};

// The round of one actor, as the scene has laid it out.
class BehaviorController final : public Component {
public:
    void Init(ActorBase& owner) const;
    // False only when it has lists that depend on lines, and none of those can run.
    bool IsAvailable() const;
    // One pass through the lists that are available when it comes to them.
    Routine DoActions() const;

    Ref<GameObject> bornPoint;
    std::vector<BehaviorInfo> behaviorInfos;
};

} // namespace qb
