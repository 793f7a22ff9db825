#pragma once

#include "core/ports/FlyTarget.h"
#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"

#include <functional>

namespace qb {

// How the rules and the centre show a toast, a reward's fly-in or an earning tip. Between two views nothing shows, and
// the callbacks run at once.
class Feedback {
public:
    using Callback = std::function<void()>;
    using TipCallback = std::function<void(GameObject& tip)>;

    // The text is already localised.
    static void Toast(std::string_view text)
    {
        if (Feedback* feedback = Port<Feedback>::Find())
            feedback->ShowToast(text);
    }

    // Flies a reward from an object of the UI to its HUD icon. `credit` is an owed reward (economy/OwedRewards.h): it
    // runs exactly once, on landing or sooner, so it captures values and never a panel. `num` matters for gems only.
    static void Fly(const GameObject& from, FlyTarget target, float num, Callback credit, float speedRate = 1)
    {
        if (Feedback* feedback = Port<Feedback>::Find())
            feedback->PlayEffect(from, target, num, std::move(credit), cloudScale, speedRate);
        else if (credit)
            credit();
    }

    // Pops a tip, which has a CanvasGroup, above a point of the scene, and hands it back when it has faded.
    static void EarningTip(GameObject& root, Vec3 position, GameObject& tip, TipCallback done)
    {
        if (Feedback* feedback = Port<Feedback>::Find())
            feedback->PopEarningTip(root, position, tip, std::move(done));
        else if (done)
            done(tip);
    }

    // Whether a tip over this point would be seen at all. One that would not need not be made.
    static bool ShowsEarningTip(Vec3 position)
    {
        Feedback* feedback = Port<Feedback>::Find();
        return feedback && feedback->WouldShowEarningTip(position);
    }

    static constexpr float cloudScale = 0.5f;
    // How long an earning tip stays on screen.
    static constexpr float earningTipSeconds = 1;

    virtual void ShowToast(std::string_view text) = 0;
    virtual void PlayEffect(const GameObject& from, FlyTarget target, float num, Callback callback, float scale,
                            float speedRate) = 0;
    virtual void PopEarningTip(GameObject& root, Vec3 position, GameObject& tip, TipCallback done) = 0;
    virtual bool WouldShowEarningTip(Vec3 position) const = 0;

protected:
    ~Feedback() = default;
};

} // namespace qb
