#pragma once

#include "core/config/ProgressConfigs.h"
#include "engine/reactive/Event.h"
#include "ui/popup/Panel.h"

namespace qb {

// One centre's card on the road.
class PrestigeItem final : public Component {
public:
    // The card's rebuild button.
    void OnRebuild() { OnClickFun.Raise(); }

    Event<> OnClickFun;
    PrestigeConfig prestigeConfig;
};

// The road of centres, with the highest at the top: one that is still a secret, the next one with its price and the
// button that rebuilds, and those that the player has reached.
class PrestigePanel final : public Panel {
private:
    void Init() override;
    void InitShow() override;
    void OnOverlayClick() override { ClosePanel(); }

    GameObject& AddCard(std::string_view cardTemplate, const PrestigeConfig& centre);
    void InitUnlock(const PrestigeConfig& centre);
    void InitLock(const PrestigeConfig& centre);
    void InitHide(const PrestigeConfig& centre);
    void OnRebuildFun();
};

} // namespace qb
