/*
 * Carries out an actor's round as nested coroutines: the controller awaits each available list, a
 * list awaits its behaviours in order, and a behaviour updates once a frame until it clears its
 * own flag. The controller's Init has to come before any round, since it gives each behaviour its
 * owner and lets it read its path.
 */
#include "logistics/views/coffee/Behaviors.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"

namespace qb {

void BehaviorBase::Init(ActorBase& actor)
{
    Refresh();
    owner = actor;
}

Routine BehaviorBase::DoAction()
{
    inState = true;
    if (owner)
        owner->DoEffect(State());
    OnEnter();
    while (inState) {
        OnUpdate();
        co_await NextFrame();
    }
    OnQuit();
}

void BehaviorIdle::OnEnter()
{
    duration = Random::Range(idleTimeMin, idleTimeMax);
    tempTime = 0;
}

void BehaviorIdle::OnUpdate()
{
    tempTime += Time::Delta();
    inState = tempTime < duration;
}

void BehaviorCoffee::OnEnter()
{
    // The inherited update counts up to this duration, so the idle limits play no part here.
    duration = seconds;
    tempTime = 0;
}

void BehaviorMove::OnEnter()
{
    const Vec3 toHead = path.GetHeadPosition() - owner->Position();
    moveDistance = 0;
    headDistance = length(toHead);
    headRotation = LookRotation(toHead);
}

void BehaviorMove::OnUpdate()
{
    const float stride = positionElasticity * Time::Delta();
    moveDistance += stride;
    // The way to the head counts too: with 2 to the head and a path of 6, the walk ends once
    // moveDistance exceeds 8. The rest of this update still runs in that frame.
    inState = moveDistance <= headDistance + path.Length();

    Quat heading = headRotation;
    // With headDistance 2, a moveDistance of 1.5 still aims at the head, while 3 aims at the point
    // 1 along the path.
    const Vec3 target = moveDistance < headDistance ? path.GetHeadPosition()
                                                    : path.GetPointAtDistance(moveDistance - headDistance, heading);
    GameObject& walker = owner->GetObject();
    walker.SetPosition(MoveTowards(walker.Position(), target, stride));
    walker.SetRotation(Slerp(walker.Rotation(), heading, rotationElasticity * Time::Delta()));
}

void BehaviorMove::OnQuit()
{
    // The steps above only approach the target, and the rotation lags behind its heading, so the
    // final pose is set exactly.
    owner->GetObject().SetPosition(path.GetTailPosition());
    owner->GetObject().SetRotation(path.GetTailQuaternion());
}

bool BehaviorInfo::IsAvailable() const
{
    if (type != ConditionType::GeneratorId)
        return type == ConditionType::None;
    const Generator* line = GeneratorManager::Instance().GetGenerator(value);
    return line && line->Unlocked.Get() && ConveyorManager::Instance().GetOutStockCount() >= value;
}

Routine BehaviorInfo::DoAction() const
{
    for (const Ref<BehaviorBase>& behavior : behaviors)
        co_await behavior->DoAction();
}

void BehaviorController::Init(ActorBase& owner) const
{
    for (const BehaviorInfo& info : behaviorInfos)
        for (const Ref<BehaviorBase>& behavior : info.behaviors)
            behavior->Init(owner);
}

bool BehaviorController::IsAvailable() const
{
    const auto needsLine = [](const BehaviorInfo& info) { return info.type == ConditionType::GeneratorId; };
    const auto hasLine = [&](const BehaviorInfo& info) { return needsLine(info) && info.IsAvailable(); };
    // Lists without a condition do not count once another list needs a line: one of each, with the
    // line not yet unlocked, gives false.
    return std::ranges::none_of(behaviorInfos, needsLine) || std::ranges::any_of(behaviorInfos, hasLine);
}

Routine BehaviorController::DoActions() const
{
    for (const BehaviorInfo& info : behaviorInfos)
        if (info.IsAvailable())
            co_await info.DoAction();
}

} // namespace qb
