#pragma once

#include "core/ports/Panels.h"
#include "ui/popup/Backdrop.h"
#include "ui/popup/Panel.h"

namespace qb {

// Keeps the stack of open panels, whose top is the current one, and the queue of those that wait for an empty stack.
// It layers the backdrop and the spinner about them and answers the back key. It goes with the canvas at each restart.
class PopupManager final : public Component, public Current<PopupManager>, public Panels {
public:
    // A panel of the type that is open already comes to the top and shows the new data, unless it takes turns.
    void OpenPanel(PanelType type, std::any obj = {}) override;
    void PushPanel(PanelType type, std::any obj = {}) override;
    // Removes the open panel of the type at once, with none of its closing hooks or callbacks.
    void ClosePanel(PanelType type);
    // Opens the conveyor panel once a line's panel has had the time to close.
    void GenGotoPresort();

    bool HasPopup() const override { return !panelList.empty(); }
    // Bottom first.
    std::span<const Ref<Panel>> OpenPanels() const { return panelList; }
    // Both are empty when there is none.
    Ref<Panel> CurrentPanel() const { return panelList.empty() ? nullptr : panelList.back(); }
    Ref<Panel> FindPanel(PanelType type) const;

    // The back key does both: it lets the current panel react, or with none open, asks whether to quit.
    void OnOverlayClick();
    void OnQuitGameWarning();

    // The spinner stops all taps and the back key, until it is hidden or all who asked for it are gone.
    void ShowLoadingDomodal(const Scope& owner);
    void HideLoadingDomodal();
    bool IsShowLoading() const { return !loadingOwners.empty(); }

    void ShowUpgradeButtonFx(RectTransform& button);
    // A hint that rises from a point of the canvas.
    GameObject& ShowToast(std::string_view msg, Vec3 pos);

    void Update() override;

private:
    struct PanelQueue {
        PanelType type;
        std::any obj;
        Ref<Panel> parent;
    };

    void OnCreate() override;

    void Open(PanelQueue request);
    void FinishClosing(PanelType type);
    Ref<Panel> Create(PanelType type);
    void Follow(Panel& panel);
    void Remove(Panel& panel);
    void OnPanelClosed(Panel& panel);
    void OpenWaiting(PanelType type);
    void DrainQueue();
    void MakeTopCurrent();
    void SetCurrentPanel(Panel& current);
    void UpdateHud() const;

    std::vector<Ref<Panel>> panelList;
    std::vector<PanelQueue> PanelQueueList;
    // Requests for a panel that takes turns. They wait for that panel only, not for an empty stack.
    std::vector<PanelQueue> waitingTurn;
    bool queueHeld = false;

    Backdrop backdrop;
    Ref<GameObject> loading;
    std::vector<Token> loadingOwners;
    std::int64_t lastClosePanelTs = 0;
};

} // namespace qb
