/*
 * Plays out on screen what the crew view decides for a worker: position along a path, animation
 * triggers, the package in hand and particle effects. Status changes and pauses become animator
 * parameters, while the animation's own events come back to show or hide the hand. Walking replays
 * the steps kept from the last walk on the same path for as long as each start matches, then
 * computes and records new ones. StartPath must come before the first movement update of a walk,
 * since it makes the replay rewind.
 */
#include "logistics/views/lines/GeneratorWorker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectPool.h"
#include "logistics/views/lines/AnimatorEvent.h"
#include "logistics/views/lines/GeneratorAnimationEvent.h"

namespace qb {
namespace {

constexpr float turnRate = 10;
constexpr float secondsBetweenFidgets = 3;
constexpr int fidgetOdds = 10;

} // namespace

void GeneratorWorker::OnCreate()
{
    hand->SetActive(false);
    animator = GetObject().GetComponentInChildren<Animator>();
    animator->GetObject().Get<AnimatorEvent>().EventString.Subscribe(*this,
                                                                     [this](const std::string& key, const GameObject&) {
                                                                         if (key == "ShowPackage")
                                                                             SetCarry(true);
                                                                         else if (key == "HidePackage")
                                                                             SetCarry(false);
                                                                     });
    // Read while the effect is still the worker's child; once the crew view gives it another
    // parent, its local position no longer tells the offset from the worker.
    effectOffset = earningEffect->GetObject().LocalPosition();
    earningEffect->GetObject().SetActive(false);
}

void GeneratorWorker::OnStart()
{
    bornEffect->Play();
}

void GeneratorWorker::OnDestroy()
{
    // The crew view may have moved it out from under this object.
    if (earningEffect)
        earningEffect->GetObject().Destroy();
}

void GeneratorWorker::SetCurrentStatus(Status value)
{
    // Only Takeup and Unloading fire a trigger, and setting either again fires it again. PhaseTime
    // is left to the caller.
    status = value;
    if (status == Status::Takeup)
        animator->SetTrigger(IsOut ? "takeupH" : "takeup");
    else if (status == Status::Unloading)
        animator->SetTrigger("putdown");
}

void GeneratorWorker::SetPause(bool value)
{
    // Walk calls this on every step, so the animator is touched only when the value changes.
    if (std::exchange(paused, value) != value)
        animator->SetBool("pause", value);
}

void GeneratorWorker::SetCarry(bool value)
{
    animator->SetBool("carry", value);
    hand->SetActive(value);
}

void GeneratorWorker::SetPackage(GameObject* value)
{
    // Emptying the slot first lets null simply release the old package, while passing the one
    // already held keeps it out of the pool.
    if (GameObject* held = HandOverPackage(); held && held != value)
        ObjectPool::Release(*held);
    package = value;
    if (value)
        AttachPackage(*value, *hand);
}

void GeneratorWorker::KeptWalk::Begin(const GeneratorPath::Path& along)
{
    // Steps kept for the same path survive, to be replayed from the first.
    if (path != &along)
        steps.clear();
    path = &along;
    cursor = 0;
}

void GeneratorWorker::KeptWalk::Add(const GeneratorPath::Path& along, const Step& step)
{
    if (&along != path)
        Begin(along);
    // Drops the old walk's remainder: parting at cursor 12 of 40 leaves 12 steps, the new one
    // becomes the 13th, and Follow then finds nothing more to replay.
    steps.resize(cursor++);
    steps.push_back(step);
}

void GeneratorWorker::StartPath(int pathIndex)
{
    status = Status::Moving;
    PathIndex = pathIndex;
    PathAnchor = {};
    startsWalk = true;
}

void GeneratorWorker::UpdateMovingStatus(const GeneratorPath::Path& path, GeneratorPath::Anchor anchor)
{
    GameObject& body = GetObject();
    // Taken before the body moves, and with the frame time, because the turn below depends on
    // both.
    const KeptWalk::Start start{anchor, body.LocalRotation(), Time::Delta()};
    KeptWalk* kept = PathIndex == PathCarry ? &carryWalk : PathIndex == PathReturn ? &returnWalk : nullptr;
    if (kept && std::exchange(startsWalk, false))
        kept->Begin(path);
    if (const KeptWalk::Step* step = kept ? kept->Follow(path, start) : nullptr) {
        body.SetLocalPosition(step->position);
        body.SetLocalRotation(step->rotation);
        return;
    }
    Quat wanted = start.heading;
    const Vec3 position = path.GetPoint(anchor, wanted);
    // A frame of 0.02 s turns the body a fifth of the way to the path's heading.
    const Quat rotation = Slerp(start.heading, wanted, start.delta * turnRate);
    if (kept)
        kept->Add(path, {start, position, rotation});
    body.SetLocalPosition(position);
    body.SetLocalRotation(rotation);
}

void GeneratorWorker::UpdateIdle()
{
    idleTime += Time::Delta();
    // Counts game time, not crew time, and carries over from one wait to the next.
    if (idleTime <= secondsBetweenFidgets)
        return;
    idleTime = 0;
    const int draw = Random::Range(0, fidgetOdds);
    if (draw == 1)
        animator->SetTrigger("idle2");
    else if (draw == 2)
        animator->SetTrigger("idle3");
}

void GeneratorWorker::Earning()
{
    earningEffect->GetObject().SetPosition(GetObject().Position() + effectOffset);
    earningEffect->Play();
}

} // namespace qb
