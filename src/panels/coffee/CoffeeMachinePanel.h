#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// The coffee machine's sheet: the buff and its time, the beans, and three things to do: brew, play for more beans, and
// buy the buff for good.
class CoffeeMachinePanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    void OnSubPanelClose(Panel& panel) override;
    void OnDestroyPanel() override;

    void UpdateStatus();
    void UpdateLeftTime();
    void UpdateBrewing();
    void UpdateGameButton();
    void ShowBeans(int beans);
    void PlayAddBeans();
    void StopAddBeans();
    void RemoveHand();

    void OnClickMakeFun();
    void OnClickGameFun();
    void OnBuyFun();
    void StartGame();

    int shownBeans = 0;
    Tween progressTweener;
    Tween beansFlight;
    Subscription timeId;
    Ref<GameObject> tutorialHand;
};

} // namespace qb
