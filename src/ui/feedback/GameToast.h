#pragma once

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"

namespace qb {

// Short messages that rise from the middle of the screen and fade, mostly to say why something cannot be done.
class GameToast final : public Component, public Current<GameToast> {
public:
    // The text is already localised. Without a canvas nothing shows.
    static void Show(std::string_view content);
    // Lets a toast rise from where it stands, fade and go.
    static void FloatAway(GameObject& toast, float riseSeconds);

private:
    void OnCreate() override { MakeCurrent(); }
};

} // namespace qb
