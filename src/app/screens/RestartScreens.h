#pragma once

#include "engine/reactive/Step.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace qb {

// Covers the game, and takes all its input, while a restart takes the view down and builds it anew. The scene switch
// uses it as it is.
class RestartScreen : public Component {
public:
    virtual Routine FadeIn() { return Fade(0, 1, 1); }
    virtual Routine FadeOut() { return Fade(1, 0, 1); }

protected:
    Routine Fade(float from, float to, float seconds);
};

class SelectScreen final : public RestartScreen {};

// Looks like the loading screen, and offers a retry when a restart has failed.
class RebootScreen final : public RestartScreen {
public:
    Routine FadeIn() override;
    Routine FadeOut() override;
    void SetNetError(std::function<void()> retry);

private:
    void SetProgress(float p, float delay);
    void SetProgress100();
    void OnRetryFun();

    Tween ptw;
    std::function<void()> retryReboot;
};

// Presents the next centre.
class RebuildScreen final : public RestartScreen {
public:
    // Once the record has been rebuilt.
    Routine ShowDescription();

private:
    void OnCreate() override;

    float profit = 1;
};

} // namespace qb
