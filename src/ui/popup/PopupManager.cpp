/*
 * Runs the stack of open panels and the requests that cannot be shown yet. A request goes to Open,
 * which finds or builds the panel, puts it on the stack, fills it in and ends with MakeTopCurrent,
 * where backdrop, HUD and spinner are brought in line with the new top. Two lists hold requests
 * back: PanelQueueList until the stack is empty, waitingTurn until the panel of that type has
 * gone. A closed panel passes through Remove, MakeTopCurrent, OpenWaiting and DrainQueue, in that
 * order, and changes to the stack elsewhere also need MakeTopCurrent after them.
 */
#include "ui/popup/PopupManager.h"

#include "core/foundation/TimeHelper.h"
#include "core/ports/DialogData.h"
#include "core/ports/MapView.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reactive/Timer.h"
#include "services/CrashReportLog.h"
#include "services/notices/NoticePushManager.h"
#include "ui/AudioManager.h"
#include "ui/feedback/GameToast.h"
#include "ui/hud/MainUI.h"
#include "ui/popup/PanelTemplate.h"

#include <algorithm>

namespace qb {
namespace {

// A player who backs out of several panels in a row does not mean to quit.
constexpr std::int64_t quitGuardMilliseconds = 1000;

// The quit warning gets this as its OnYes.
void Quit()
{
    AudioManager::Instance().StopMusic();
    NoticePushManager::Instance().OnPause(true);
    Engine::Get().RequestQuit();
}

} // namespace

void PopupManager::OnCreate()
{
    MakeCurrent();
    Port<Panels>::Provide(*this, *this);
    backdrop.overlay = GetObject().At("Overlay");
    backdrop.FocusMask = GetObject().At("FocusMask");
    loading = GetObject().At("Loading");
    // Both layers lead to one handler, so a tap beside the panel reaches it whichever backdrop is
    // up.
    for (const Ref<GameObject>& layer : {backdrop.overlay, backdrop.FocusMask})
        layer->Get<Button>().onClick.Subscribe(*this, [this] { OnOverlayClick(); });
}

void PopupManager::OpenPanel(PanelType type, std::any obj)
{
    Open({type, std::move(obj)});
    // After a successful open the stack is not empty and this does nothing. If the panel could not
    // be built, the stack may still be empty, and a queued request gets its chance.
    DrainQueue();
}

void PopupManager::PushPanel(PanelType type, std::any obj)
{
    // Requests leave the queue in the order they came. On an empty stack this one opens within the
    // call, unless others are ahead of it or the queue is held.
    PanelQueueList.push_back({type, std::move(obj)});
    DrainQueue();
}

void PopupManager::ClosePanel(PanelType type)
{
    const Ref<Panel> panel = FindPanel(type);
    if (!panel)
        return Log::Info("tamsel OnAccountDelete ClosePanel pannel null");
    Log::Info("tamsel OnAccountDelete ClosePanel pannel not null");
    OnPanelClosed(*panel);
}

void PopupManager::GenGotoPresort()
{
    // This goes through OpenPanel, not the queue, so the conveyor panel comes up over whatever is
    // open by then. The std::any holds a const char*, not a std::string, and has to be read as
    // that type.
    Timer::After(*this, 0.32, [this] { OpenPanel(PanelType::ConveyorPanel, "GenGoto"); });
}

Ref<Panel> PopupManager::FindPanel(PanelType type) const
{
    // Open builds a panel only when this search finds none, so the first match will do.
    for (const Ref<Panel>& panel : panelList)
        if (panel->panelType == type)
            return panel;
    return nullptr;
}

void PopupManager::Open(PanelQueue request)
{
    // A panel of this type that is on its way out is finished off first, so that the request gets
    // a new one instead of filling in one that is about to vanish.
    FinishClosing(request.type);
    Ref<Panel> panel = FindPanel(request.type);
    // Such a panel is not refilled while it is open. The request waits until OnPanelClosed calls
    // OpenWaiting for its type.
    if (panel && (panel->style.takesTurns || panel->style.staysOnTop)) {
        waitingTurn.push_back(std::move(request));
        return;
    }
    if (!panel)
        panel = Create(request.type);
    if (!panel)
        return;

    // For a panel that is open already this moves it to the top; for a new one the erase does
    // nothing. It is listed before SetData runs, so a call made from there finds it on the stack.
    std::erase(panelList, panel);
    panelList.push_back(panel);
    // A request without a parent leaves the one from an earlier request in place.
    if (request.parent)
        panel->parentPanel = request.parent;
    // A panel that is half filled in might have no way out.
    if (!Guard(NameOf(request.type), [&] { panel->SetData(std::move(request.obj)); }))
        Remove(*panel);
    // Panels that stay on top move to the end, and both groups keep their order. With [first,
    // onTop] open, a new panel makes it [first, onTop, new] and then [first, new, onTop], so onTop
    // remains current.
    std::ranges::stable_partition(panelList, [](const Ref<Panel>& open) { return !open->style.staysOnTop; });
    // This is reached after a failed fill too, and makes the panel beneath current again.
    MakeTopCurrent();
}

// The stack is empty only in passing here, so the queue has to go on waiting.
void PopupManager::FinishClosing(PanelType type)
{
    const Ref<Panel> panel = FindPanel(type);
    if (!panel || !panel->IsClosed())
        return;
    // The former value is put back afterwards instead of a plain false, so a nested call cannot
    // lift the hold of an outer one.
    const bool wasHeld = std::exchange(queueHeld, true);
    Guard(NameOf(type), [&] { panel->CloseOver(); });
    // It is still here when the request came from its own last hook.
    Remove(*panel);
    queueHeld = wasHeld;
}

Ref<Panel> PopupManager::Create(PanelType type)
{
    Ref<Panel> panel;
    if (const Prefab prefab = Prefab::Load(TemplatePath(type)))
        Guard(NameOf(type), [&] { panel = Instantiate(prefab, &GetObject()).Get<Panel>(); });
    // A template that is not found and one that fails while it is built both end here. Open then
    // drops the request.
    if (!panel) {
        CrashReportLog::Error(fmt::format("AddPanelError1:{}", NameOf(type)));
        return nullptr;
    }
    // FindPanel and OpenWaiting go by this field, so it has to be set before the panel joins the
    // stack.
    panel->panelType = type;
    Follow(*panel);
    return panel;
}

// The handlers hold a plain reference to the panel, so they must not run once it is gone.
void PopupManager::Follow(Panel& panel)
{
    panel.closeEvent.Subscribe(panel, [this, &panel] { OnPanelClosed(panel); });
    // The mask goes as soon as the closing starts, ahead of the removal. A panel further down
    // leaves it alone, since the current one may need it.
    panel.startCloseEvent.Subscribe(panel, [this, &panel] {
        if (panel.style.IsFocusMask && CurrentPanel() == panel)
            backdrop.HideFocusMask();
    });
    // The next panel takes this one's place. OpenPanel puts it on the stack before looking at the
    // queue, so a queued panel cannot slip in between.
    panel.openNextPanelEvent.Subscribe(panel, [this, &panel](PanelType type, const std::any& obj) {
        Remove(panel);
        OpenPanel(type, obj);
        // Open returns early when the request has to wait or its panel cannot be built. Without
        // this call the backdrop and HUD would still be those of the removed panel.
        MakeTopCurrent();
    });
    // This panel stays on the stack below the new one, which records it as its parent.
    panel.openSubPanelEvent.Subscribe(panel, [this, &panel](PanelType type, const std::any& obj) {
        Open({type, obj, panel});
    });
}

// Backdrop, HUD and waiting requests are left untouched here; the callers see to them.
void PopupManager::Remove(Panel& panel)
{
    std::erase(panelList, Ref(panel));
    panel.GetObject().Destroy();
}

void PopupManager::OnPanelClosed(Panel& panel)
{
    Remove(panel);
    MakeTopCurrent();
    // Requests for the same type come before the general queue. If one of them opens, the stack is
    // no longer empty and DrainQueue leaves the queue waiting.
    OpenWaiting(panel.panelType);
    DrainQueue();
}

void PopupManager::OpenWaiting(PanelType type)
{
    // One opened panel ends the loop. A request whose panel fails to open is dropped, and the next
    // of its type is tried.
    while (!FindPanel(type)) {
        const auto next = std::ranges::find(waitingTurn, type, &PanelQueue::type);
        if (next == waitingTurn.end())
            return;
        // The request is taken out before Open runs, because Open can add to waitingTurn and so
        // make the iterator invalid.
        PanelQueue request = std::move(*next);
        waitingTurn.erase(next);
        Open(std::move(request));
    }
}

void PopupManager::DrainQueue()
{
    // One panel that stays open ends the loop, so a second round happens only if the stack is
    // empty again after Open. The request leaves the queue first, as Open may lead back here.
    while (!queueHeld && !HasPopup() && !PanelQueueList.empty()) {
        PanelQueue request = std::move(PanelQueueList.front());
        PanelQueueList.erase(PanelQueueList.begin());
        Open(std::move(request));
    }
}

void PopupManager::MakeTopCurrent()
{
    // The whole stack counts, not just the top: a mask panel that lies under another keeps the
    // mask up.
    if (std::ranges::none_of(panelList, [](const Ref<Panel>& panel) { return panel->style.IsFocusMask; }))
        backdrop.HideFocusMask();

    if (const Ref<Panel> current = CurrentPanel()) {
        SetCurrentPanel(*current);
    } else {
        backdrop.HideOverlay();
        // OnQuitGameWarning measures from this moment. Showing or hiding the spinner over an empty
        // stack comes through here too and starts the wait afresh.
        lastClosePanelTs = TimeHelper::GetTimestampOfms();
    }

    UpdateHud();
    // SetCurrentPanel has just moved the panel to the front, so this must follow it. The overlay
    // goes above the panels and the spinner above the overlay.
    if (IsShowLoading()) {
        backdrop.overlay->SetAsLastSibling();
        loading->SetAsLastSibling();
    }
}

// An opening panel ends a press in progress on the map.
void PopupManager::SetCurrentPanel(Panel& current)
{
    MapView::Get().CancelStatus();
    // The mask and the overlay replace each other. A panel that asks for neither leaves the
    // overlay as it was.
    if (current.style.IsFocusMask) {
        backdrop.ShowFocusMask();
        backdrop.HideOverlay();
    } else if (current.style.NeedOverlay) {
        backdrop.ShowOverlay(current.style.LayoutColor);
    }
    // This comes after the backdrop is shown, so that the panel lies in front of it.
    current.GetObject().SetAsLastSibling();
}

void PopupManager::UpdateHud() const
{
    // While the lock is set, the HUD keeps its state whatever opens or closes.
    if (LockOnlyShowCurrency)
        return;
    MainUI& hud = *MainUI::Instance();
    const Ref<Panel> current = CurrentPanel();
    hud.OnlyShowCurrency.Set(HasPopup());
    // The button shows only with no panel open. A gem purchase panel leaves it as it was, so it
    // stays visible when that panel opens straight from the HUD.
    if (!current || !current->style.IsBuyGem)
        hud.ShowBuyGemBtn.Set(!current);
}

void PopupManager::OnOverlayClick()
{
    const Ref<Panel> current = CurrentPanel();
    // The tap counts only between the end of the opening and the start of the closing.
    if (current && current->IsOpened() && !current->IsClosed() && !IsShowLoading() &&
        !TutorialManager::Instance().IsActive)
        current->OnOverlayClick();
}

void PopupManager::OnQuitGameWarning()
{
    // The distance counts either way, as the device's clock may have been set back.
    const std::int64_t sinceLastClose = std::abs(TimeHelper::GetTimestampOfms() - lastClosePanelTs);
    // One press of the back key may have just closed the last panel, and the time guard keeps it
    // from also asking to quit. With a close at 5000, a press at 5800 is 800 ms away and ignored,
    // while one at 6001 passes. A clock set back to 2000 gives 3000 and passes as well.
    if (HasPopup() || IsShowLoading() || TutorialManager::Instance().IsActive ||
        sinceLastClose <= quitGuardMilliseconds)
        return;
    OpenPanel(PanelType::WarningPanel, WarningData{.Title = Localization::Get("ui_quit_title"),
                                                   .Description = Localization::Get("alert_quit_game"),
                                                   .YesText = Localization::Get("ui_quit_yes"),
                                                   .NoText = Localization::Get("ui_quit_no"),
                                                   .OnYes = Quit});
}

void PopupManager::ShowLoadingDomodal(const Scope& owner)
{
    // The owner has to be listed before MakeTopCurrent, which finds out through IsShowLoading
    // whether to raise the spinner. An owner that asks twice is listed twice, which does no harm.
    loadingOwners.push_back(owner.GetToken());
    loading->SetActive(true);
    MakeTopCurrent();
}

void PopupManager::HideLoadingDomodal()
{
    // One call ends the spinner for all owners, not just for the one that makes it.
    loadingOwners.clear();
    loading->SetActive(false);
    MakeTopCurrent();
}

void PopupManager::Update()
{
    // This covers owners that went away without hiding the spinner. A single living one keeps it
    // up.
    if (IsShowLoading() && std::ranges::none_of(loadingOwners, &Token::IsAlive))
        HideLoadingDomodal();
}

void PopupManager::ShowUpgradeButtonFx(RectTransform& button)
{
    // There is one flash for all buttons, so a second call takes it away from the first. It is
    // switched on and laid out before it is moved and played.
    GameObject& flash = GetObject().At("UpgradeButtonFX");
    flash.SetActive(true);
    flash.SetAsLastSibling();
    flash.Get<RectTransform>().LayoutNow();
    flash.SetPosition(button.WorldPosition());
    flash.Get<ParticleSystem>("Particle").Play();
}

GameObject& PopupManager::ShowToast(std::string_view msg, Vec3 pos)
{
    constexpr float towardsMiddle = -72, screenMargin = 18;
    GameObject& toast = Instantiate(Prefab::Load("Quellbrook/Prefabs/UI/PanelToastTip"), &GetObject());
    toast.Get<Text>("Text").SetText(msg);

    auto& rect = toast.Get<RectTransform>();
    const Vec2 point = GetObject().InverseTransformPoint(pos);
    // In a parent 720 wide, a toast of 400 can shift by (720 - 400) / 2 - 18 = 142 either way. A
    // toast too wide for its parent gets 0, as a negative reach would give std::clamp crossed
    // bounds.
    const float reach = std::max(0.f, (rect.Parent()->Width() - rect.Width()) / 2 - screenMargin);
    // A mirrored screen counts its shifts from the right.
    const float along = rect.IsMirrored() ? -point.x : point.x;
    // With a reach of 142, a point at 300 gives 300 - 72 = 228 and is held at 142. On a mirrored
    // screen a point at -300 comes to the same shift.
    rect.SetShift({std::clamp(along + towardsMiddle, -reach, reach), point.y});
    GameToast::FloatAway(toast, 1.2f);
    return toast;
}

} // namespace qb
