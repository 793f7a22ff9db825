#pragma once

#include "logistics/model/FleetVan.h"
#include "logistics/model/VanGeometry.h"

#include <string>

namespace qb {

class BoxCollider;
class ParticleSystem;
class VanAnimation;

// One delivery van in the scene. It drives to the waypoint that the fleet gave it, straight or on a quarter circle,
// waits behind older vans, and calls back when it is there. At its stops the end of a clip is what lets it go on.
class Van : public FleetVan {
public:
    // Holds only vans.
    static constexpr int vanLayer = 12;

    void OnCreate() override;
    void Update() override;

    void Init(const VanPoint& point) override;
    void InitPostion(Vec3 position) override;
    void SetTarget(const VanPoint& point) override;
    void PlayAni(std::string_view clip) override;
    void StartUnloading() override;
    void ShowDouble(float factor) override;
    void PlayUpgradeEffect() override;
    void Clear() override;

    // Units a second, before the waypoint's factor.
    float speed = 10;

    // From the template.
    Ref<VanAnimation> vanAnimation;
    Ref<BoxCollider> boxCollider;
    Ref<ParticleSystem> upgradeParticle; // may be empty
    Ref<GameObject> nodeAddItem;
    Ref<ParticleSystem> psAddItem;

private:
    void Drive();
    bool IsBehindOlderVan() const;
    Vec3 GetRayStartPostion() const;
    Vec3 GetRayDirection() const;
    Vec3 GetNextPostion();
    Vec3 NextOnTurn();
    Vec3 NextOnStraight();
    void StopAtTarget();
    void AniPlayOverEvent(const std::string& clip);

    void ShowUnloading();
    void UnloadingOver();
    void HideDouble();

    const VanPoint* targetPoint = nullptr;
    float currentAngle = 0;
    bool isPause = false;
    bool hasExtraCargo = false;

    // Where it stood when it was given its target.
    Vec3 turnOri{0};
    VanTurn turn;

    // It slows down before a stop, and sets off gently in reverse. Both are factors on its speed.
    bool isFadeOut = false;
    float fadeOutSpeed = 1;
    float fadeInSpeed = 1;
};

} // namespace qb
