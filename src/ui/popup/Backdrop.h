#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

// The two layers that can lie between the game and the current panel: the dimming overlay and the focus mask. One that
// is wanted again while it fades out turns round and stays.
class Backdrop {
public:
    // Showing also puts the layer above its siblings.
    void ShowOverlay(Color color);
    void HideOverlay();
    void ShowFocusMask();
    void HideFocusMask();

    Ref<GameObject> overlay;
    Ref<GameObject> FocusMask;

private:
    Scope overlayFade;
    Scope maskFade;
    bool overlayWanted = false;
    bool maskWanted = false;
};

} // namespace qb
