#pragma once

#include "core/ports/Feedback.h"

#include <array>

namespace qb {

// Makes rewards visible: a cloud bursts at the source and flies to the reward's HUD icon, which shakes as the reward
// is credited. Every callback of a flight is an owed reward, and runs exactly once even if the flight is cut short.
class FlyingAnimator final : public Component, public Current<FlyingAnimator>, public Feedback {
public:
    using Target = FlyTarget;

    // Names the HUD icon of a kind. A kind without one flies to the top of the screen.
    void SetTarget(Target target, Ref<GameObject> icon) { targets.at(static_cast<std::size_t>(target)) = icon; }

    // `scale` is the cloud's largest size, and `speedRate` hastens the first leg of its way.
    void PlayEffect(const GameObject& from, Target target, float num, Callback callback, float scale = cloudScale,
                    float speedRate = 1) override;
    // The same with no sounds, for a caller that plays its own.
    void PlayMuted(const GameObject& from, Target target, float num, Callback callback);
    // Flies the caller's own object, with no particles or sounds. It ends at scale 0, and is the caller's to destroy.
    static void Show(GameObject& object, Target target, Callback callback, float scale = 1);
    static void ShowEarningTip(GameObject& root, Vec3 position, GameObject& tip, TipCallback callback);
    // Whether a tip over this point would end between the HUD's bars and inside the screen's edges. One that would not
    // is not shown at all, nor is one that would pass under the HUD's buttons.
    static bool EarningTipFits(Vec3 position);

    // The layer above the panels on which everything flies.
    static GameObject& Root() { return Instance()->GetObject(); }

private:
    void OnCreate() override;
    void ShowToast(std::string_view text) override;
    void PopEarningTip(GameObject& root, Vec3 position, GameObject& tip, TipCallback done) override;
    bool WouldShowEarningTip(Vec3 position) const override { return EarningTipFits(position); }

    GameObject& Spawn(std::string_view effect, Vec3 position);
    void FlyCloud(const GameObject& from, Target target, float num, float scale, float rate, Callback landed);
    void FlyToIcon(GameObject& object, Target target, float scale, float rate, Callback landed);
    Vec3 Destination(Target target) const;
    void ShakeIcon(Target target);

    std::array<Ref<GameObject>, 5> targets;
    std::array<Scope, 5> shakes;
};

} // namespace qb
