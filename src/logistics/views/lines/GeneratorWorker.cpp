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

void GeneratorWorker::StartPath(int pathIndex)
{
    status = Status::Moving;
    PathIndex = pathIndex;
    PathAnchor = {};
}

void GeneratorWorker::UpdateMovingStatus(const GeneratorPath::Path& path, GeneratorPath::Anchor anchor)
{
    GameObject& body = GetObject();
    const Quat present = body.LocalRotation();
    Quat wanted = present;
    body.SetLocalPosition(path.GetPoint(anchor, wanted));
    body.SetLocalRotation(Slerp(present, wanted, Time::Delta() * turnRate));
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
