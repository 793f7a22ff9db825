#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace qb {

// The bar at the bottom of the screen, which slides away while the HUD shows only the currencies. Its buttons look
// after themselves; see MenuButtons.h.
class Menu final : public Component {
public:
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    // Bound to no control.
    void OnClickDebug();

private:
    void OnStart() override;
    void Slide(bool in);
    // For the tutorial: keeps touches off the bar.
    void SetCovered(bool covered);

    Ref<GameObject> TutorialMask;
    float defaultPositionY = 0;
    Tween slide;
};

} // namespace qb
