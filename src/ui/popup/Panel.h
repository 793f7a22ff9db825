#pragma once

#include "core/ports/PanelType.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include <any>

namespace qb {

// How a panel stands over the game. Its template chooses: see PanelTemplate.
struct PanelStyle {
    // Leaves a part of the centre in view, in place of the overlay.
    bool IsFocusMask = false;
    bool NeedOverlay = true;
    // The HUD's buy-gem button stays usable.
    bool IsBuyGem = false;
    Color LayoutColor{0, 0, 0, 0.4f};
    // It fills the screen.
    bool IsFullPanel = true;
    // A second request waits until this one has closed, rather than showing its data in the same panel.
    bool takesTurns = false;
    // Keeps above every panel opened after it, and a second request waits as with takesTurns.
    bool staysOnTop = false;
};

// The base of every screen that pops up over the centre. PopupManager makes it from its template and hands it the
// request's data; it rises into place, and is destroyed once it has sunk away again. From the moment it begins to
// close it takes no taps and no back key. WarningPanel is the one to copy, and docs/theme.md has the steps.
class Panel : public Component {
public:
    // Shows the data: runs Init and the opening animation. A panel that is opened again goes through this again.
    void SetData(std::any obj);
    // Begins to close. Only the first call counts.
    void ClosePanel();
    // Ends the closing; called directly, it skips the animation and OnClosing. Only the first call counts.
    void CloseOver();
    // The back key, or a tap beside the panel.
    virtual void OnOverlayClick() {}

    bool IsOpened() const { return opened; }
    bool IsClosed() const { return closed; }
    // The screen point at which the map should show the panel's subject: that of the child "FocusPos", at rest.
    Vec2 GetFocusPos() const;

    PanelType panelType{};
    PanelStyle style;
    Ref<Panel> parentPanel;

    Event<> startCloseEvent;
    Event<> closeEvent;
    Event<PanelType, std::any> openNextPanelEvent;
    Event<PanelType, std::any> openSubPanelEvent;

protected:
    // --- Hooks, in the order of a panel's life

    // Fills the widgets from the data. Whatever it starts belongs to `showing`.
    virtual void Init() {}
    // The panel has faded in.
    virtual void InitShow() {}
    virtual void OnSubPanelClose(Panel&) {}
    // The work of ClosePanel, such as paying out or letting the camera go. It runs once, however the close was asked.
    virtual void OnClosing() {}
    // The panel has sunk away and is about to leave the stack.
    virtual void OnDestroyPanel() {}

    // --- The request's data

    // Throws when the request came with something else. A text is always a std::string.
    template <class T>
    const T& GetData() const
    {
        return std::any_cast<const T&>(data);
    }

    // Null when the request came with something else, or with nothing.
    template <class T>
    const T* FindData() const
    {
        return std::any_cast<T>(&data);
    }

    // As it came, to be handed on.
    const std::any& RawData() const { return data; }

    // --- Widgets, by their path below the panel. A wrong path throws.

    template <class T>
    T& Get(std::string_view path) const
    {
        return GetObject().Get<T>(path);
    }

    GameObject& At(std::string_view path) const { return GetObject().At(path); }
    void SetText(std::string_view path, std::string_view text) const;
    // An icon of the kit by its name, or any sprite by its path.
    void SetIcon(std::string_view path, std::string_view icon) const;
    void Show(std::string_view path, bool shown = true) const { At(path).SetActive(shown); }
    void Hide(std::string_view path) const { Show(path, false); }
    // Adds a child that the next Init will not find there any more.
    GameObject& AddRow(std::string_view parentPath, Node row);

    // Binds the button at the path, or the first one inside it, until the next Init.
    void OnClick(std::string_view path, std::function<void()> handler) { OnClick(At(path), std::move(handler)); }
    void OnClick(const GameObject& widget, std::function<void()> handler);

    template <class Self>
    void OnClick(std::string_view path, void (Self::*method)())
    {
        OnClick(path, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }

    // --- Closing, and other panels

    // Sets what runs once the panel has closed and left the stack.
    void AfterClose(std::function<void()> action) { afterClose = std::move(action); }
    // Closes with this in place of the AfterClose action, unless it is empty or the panel is closing already.
    void CloseThen(std::function<void()> action);
    void OpenSubPanel(PanelType type, const std::any& obj = {}) const { openSubPanelEvent.Raise(type, obj); }
    // Gives way to another panel at once, with none of the closing hooks.
    void OpenNextPanel(PanelType type, const std::any& obj = {}) const { openNextPanelEvent.Raise(type, obj); }
    void CloseParentPanel();
    // Has a long or endless tween end with `showing`.
    void PushTweener(Tween tween) const { tween.OwnedBy(showing); }

    // The owner of subscriptions, timers and tweens. It is cleared before each Init and when the panel has closed.
    Scope showing;

private:
    void OnCreate() final;
    void OnCloseBtnClick() { ClosePanel(); }
    void DropLastShowing();
    void PlayOpening();
    void StopTakingInput();

    std::any data;
    std::function<void()> afterClose;
    std::vector<Ref<GameObject>> rows;
    // The rest position, as a shift from its place in the layout.
    Vec2 localPosition{0};
    Scope animation;
    bool opened = false;
    bool closed = false;
    bool over = false;
};

} // namespace qb
