#pragma once

#include "economy/boosters/Booster.h"
#include "engine/reactive/Reactive.h"
#include "ui/popup/Panel.h"

namespace qb {

// Asks a guest to register their real name, and rewards that with gems. Where the registration is required, it has no
// close button. It also stands on the loading screen, with no PopupManager about.
class RealNamePanel final : public Panel {
public:
    // Hears, as the panel closes, whether the player may go on.
    void SetFunction(std::function<void(bool)> handler) { resultFunc = std::move(handler); }

    // The registration is done.
    Reactive<bool> isBind;

private:
    void Init() override;
    void OnClosing() override;
    void OnClickRecommend();

    BoosterPtr boosterAddToGems;
    std::function<void(bool)> resultFunc;
    int idCardIdentifyForce = 0;
};

} // namespace qb
