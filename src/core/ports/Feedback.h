#pragma once

#include "engine/core/Global.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace qb {

class GameObject;

// The kind of reward that a fly-in shows, and so the HUD icon to which it flies.
enum class FlyTarget { None = -1, Gold, Gem, Box1, Box2, Card };

// How the rules and the centre show the player a failure or a reward. Between two views nobody serves it: nothing
// shows then, and a callback runs at once.
class Feedback {
public:
    using Callback = std::function<void()>;
    using TipCallback = std::function<void(GameObject& tip)>;

    // A short text that rises and fades.
    static void Toast(const std::string& content)
    {
        if (Feedback* feedback = Port<Feedback>::Find())
            feedback->ShowToast(content);
    }

    // Flies a reward from an object to its HUD icon, and then calls back.
    static void FlyIn(GameObject& from, FlyTarget target, float num, Callback arrived = {}, float scale = 0.5f,
                      float speedRate = 1)
    {
        if (Feedback* feedback = Port<Feedback>::Find())
            feedback->PlayEffect(from, target, num, std::move(arrived), scale, speedRate);
        else if (arrived)
            arrived();
    }

    // Pops the caller's tip up over a place in the world, as a child of `root`, and then hands it back.
    static void EarningTip(GameObject& root, Vec3 position, GameObject& tip, TipCallback done)
    {
        if (Feedback* feedback = Port<Feedback>::Find())
            feedback->ShowEarningTip(root, position, tip, std::move(done));
        else if (done)
            done(tip);
    }

    virtual void ShowToast(const std::string& content) = 0;
    virtual void PlayEffect(GameObject& from, FlyTarget target, float num, Callback arrived, float scale,
                            float speedRate) = 0;
    virtual void ShowEarningTip(GameObject& root, Vec3 position, GameObject& tip, TipCallback done) = 0;

protected:
    ~Feedback() = default;
};

} // namespace qb
