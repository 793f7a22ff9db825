#include "logistics/views/Van.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "logistics/model/VanManager.h"
#include "logistics/views/VanAnimation.h"

namespace qb {
namespace {

// About the degrees in a radian, so that a van is as fast on a turn as on a straight.
constexpr float turnSpeedBase = 57;
// From a van's middle to the body of the one for which it waits.
constexpr float queueDistance = 5.5f;

constexpr float crawl = 0.1f;
constexpr float fadeOutDis = 2;
constexpr float fadeOutPerFrame = 0.05f;
constexpr float fadeInDis = 1;
constexpr float fadeInPerFrame = 0.02f;

} // namespace

void Van::OnCreate()
{
    vanAnimation->PlayOverEvent.Subscribe(*this, [this](const std::string& clip) { AniPlayOverEvent(clip); });
}

void Van::Init(const VanPoint& point)
{
    targetPoint = &point;
    currentAngle = point.angle;
    hasExtraCargo = false;
    GetObject().SetPosition(point.position);
    GetObject().SetRotation(Yaw(currentAngle));
    GetObject().SetActive(true);
    vanAnimation->StartAnimator();
}

void Van::InitPostion(Vec3 position)
{
    GetObject().SetPosition(position);
}

void Van::Clear()
{
    vanAnimation->StopAnimator();
    GetObject().SetActive(false);
}

void Van::PlayAni(std::string_view clip)
{
    vanAnimation->PlayAni(clip);
}

void Van::SetTarget(const VanPoint& point)
{
    const std::string& cue = point.aniName;
    targetPoint = &point;
    isFadeOut = cue == "forwardstop" || cue == "backstop";
    fadeOutSpeed = 1;
    fadeInSpeed = cue == "backrun" ? crawl : 1;
    if (cue == "start")
        isPause = true;
    if (cue == "start" || cue == "backrun" || cue == "running" || cue == "idle")
        PlayAni(cue);

    turnOri = GetObject().Position();
    if (point.isTurn)
        turn = VanTurn(turnOri, currentAngle, point);
}

void Van::Update()
{
    if (state == VanState::Unloading)
        ShowUnloading();
    else if (state == VanState::Driving && !isPause && !IsBehindOlderVan())
        Drive();
}

// The nearest van ahead decides. The ray starts inside the van's own box, which it then passes through, so that box
// is looked at only when another decides that the van waits; should the ray ever hit it, all are looked at again.
bool Van::IsBehindOlderVan() const
{
    const Ray ray(GetRayStartPostion(), GetRayDirection());
    const BoxCollider* own = boxCollider.Get();
    RayFilter filter{.maxDistance = queueDistance, .layers = MaskOf(vanLayer), .except = own};
    const auto isOlder = [&](const std::optional<RaycastHit>& hit) {
        return hit && hit->object->Get<Van>().createIndex < createIndex;
    };
    if (!isOlder(Physics::Raycast(ray, filter)))
        return false;
    if (!own || !own->IsRunning() || !own->MayReach(RayReach(ray, queueDistance)))
        return true;
    if (const auto inside = own->Intersect(ray); !inside || *inside > queueDistance)
        return true;
    filter.except = nullptr;
    return isOlder(Physics::Raycast(ray, filter));
}

Vec3 Van::GetRayStartPostion() const
{
    return GetObject().Position() + axis::up;
}

Vec3 Van::GetRayDirection() const
{
    return GetObject().Right();
}

void Van::Drive()
{
    const Vec3 position = GetNextPostion();
    GetObject().SetPosition(position);
    if (targetPoint->isTurn)
        GetObject().SetRotation(Yaw(currentAngle));

    if (targetPoint->isTurn ? currentAngle != targetPoint->angle : position != targetPoint->position)
        return;
    if (isFadeOut)
        StopAtTarget();
    else
        nextTargetEvent.Raise();
}

Vec3 Van::GetNextPostion()
{
    return targetPoint->isTurn ? NextOnTurn() : NextOnStraight();
}

Vec3 Van::NextOnTurn()
{
    const float turnSpeed = turnSpeedBase / turn.turnDis;
    const float step = Time::Delta() * speed * turnSpeed * targetPoint->speed;
    const bool falls = targetPoint->action == VanAction::Left || targetPoint->action == VanAction::BackRight;
    currentAngle =
        falls ? std::max(currentAngle - step, targetPoint->angle) : std::min(currentAngle + step, targetPoint->angle);
    return turn.PositionAt(currentAngle);
}

Vec3 Van::NextOnStraight()
{
    const Vec3 position = GetObject().Position();
    if (isFadeOut && distance(position, targetPoint->position) <= fadeOutDis) {
        fadeOutSpeed = std::max(fadeOutSpeed - fadeOutPerFrame, crawl);
        if (!vanAnimation->IsCurrent(targetPoint->aniName))
            PlayAni(targetPoint->aniName);
    } else if (distance(position, turnOri) <= fadeInDis) {
        fadeInSpeed = std::min(fadeInSpeed + fadeInPerFrame, 1.f);
    }
    currentAngle = targetPoint->angle;
    const float step = Time::Delta() * speed * targetPoint->speed * fadeOutSpeed * fadeInSpeed;
    return MoveTowards(position, targetPoint->position, step);
}

// Only the stop clip's end lets the van go on, so the clip must be playing: a long step may have jumped the stretch in
// which it starts, or it may have run out while the van waited for another.
void Van::StopAtTarget()
{
    isPause = true;
    if (!vanAnimation->IsPlaying(targetPoint->aniName))
        PlayAni(targetPoint->aniName);
}

void Van::AniPlayOverEvent(const std::string& clip)
{
    if (clip == "start") {
        isPause = false;
        PlayAni("running");
    } else if (clip == "forwardstop" && isPause) {
        isPause = false;
        nextTargetEvent.Raise();
    } else if (clip == "backstop" && isPause) {
        // It stays paused until the start of its way out.
        nextTargetEvent.Raise();
        PlayAni("opendoor");
    } else if (clip == "closedoor") {
        nextTargetEvent.Raise();
    }
}

void Van::StartUnloading()
{
    leftCargo = cargo * Profit;
    boxCollider->SetEnabled(false);
}

void Van::ShowUnloading()
{
    if (leftCargo > 0) {
        progressBar->UpdateProgress(1 - leftCargo / (cargo * Profit));
    } else {
        UnloadingOver();
        progressBar->Destory();
        progressBar = nullptr;
    }
}

void Van::UnloadingOver()
{
    state = VanState::UnloadOver;
    PlayAni("closedoor");
    boxCollider->SetEnabled(true);
    if (hasExtraCargo) {
        VanManager::Instance().DoubleOver();
        HideDouble();
    }
}

void Van::ShowDouble(float factor)
{
    hasExtraCargo = true;
    Profit = factor;
    nodeAddItem->SetActive(true);
    psAddItem->Play();
}

void Van::HideDouble()
{
    hasExtraCargo = false;
    Profit = 1;
    nodeAddItem->SetActive(false);
    psAddItem->Play();
}

void Van::PlayUpgradeEffect()
{
    if (upgradeParticle)
        upgradeParticle->Play();
}

} // namespace qb
