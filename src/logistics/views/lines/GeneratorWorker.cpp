#include "logistics/views/lines/GeneratorWorker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectPool.h"
#include "logistics/views/lines/AnimatorEvent.h"
#include "logistics/views/lines/GeneratorAnimationEvent.h"

#include <bit>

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
    status = value;
    if (status == Status::Takeup)
        animator->SetTrigger(IsOut ? "takeupH" : "takeup");
    else if (status == Status::Unloading)
        animator->SetTrigger("putdown");
}

void GeneratorWorker::SetPause(bool value)
{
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
    if (GameObject* held = HandOverPackage(); held && held != value)
        ObjectPool::Release(*held);
    package = value;
    if (value)
        AttachPackage(*value, *hand);
}

bool GeneratorWorker::KeptWalk::Step::SetsOffAs(const Step& other) const
{
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return anchor.Index == other.anchor.Index && bits(anchor.Distance) == bits(other.anchor.Distance) &&
           bits(delta) == bits(other.delta) && bits(from.w) == bits(other.from.w) &&
           bits(from.x) == bits(other.from.x) && bits(from.y) == bits(other.from.y) &&
           bits(from.z) == bits(other.from.z);
}

void GeneratorWorker::KeptWalk::Begin(const GeneratorPath::Path& along)
{
    if (path != &along)
        steps.clear();
    path = &along;
    cursor = 0;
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
    const KeptWalk::Step next{anchor, body.LocalRotation(), Time::Delta()};
    const auto make = [&path](KeptWalk::Step step) {
        Quat wanted = step.from;
        step.position = path.GetPoint(step.anchor, wanted);
        step.rotation = Slerp(step.from, wanted, step.delta * turnRate);
        return step;
    };
    KeptWalk* kept = PathIndex == PathCarry ? &carryWalk : PathIndex == PathReturn ? &returnWalk : nullptr;
    if (kept && std::exchange(startsWalk, false))
        kept->Begin(path);
    const KeptWalk::Step step = kept ? kept->Take(path, next, make) : make(next);
    body.SetLocalPosition(step.position);
    body.SetLocalRotation(step.rotation);
}

void GeneratorWorker::UpdateIdle()
{
    idleTime += Time::Delta();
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
