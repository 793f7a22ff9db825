/*
 * Runs a panel's life. SetData clears the last showing, calls Init and plays the opening, whose
 * fade ends in InitShow. ClosePanel calls OnClosing, raises startCloseEvent and sinks the panel,
 * and CloseOver then finishes. The flag closed is set when closing begins and over when it ends,
 * and each keeps its step from running twice.
 */
#include "ui/popup/Panel.h"

#include "core/ports/Sounds.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/Theme.h"

namespace qb {
namespace {

constexpr Vec2 sunk{0, -180};
constexpr float riseSeconds = 0.3f;
constexpr float fadeSeconds = 0.2f;
constexpr float lastAlpha = 0.4f;

} // namespace

void Panel::OnCreate()
{
    GameObject& object = GetObject();
    if (!object.GetComponent<CanvasGroup>())
        object.AddComponent<CanvasGroup>();
    object.Get<CanvasGroup>().alpha = 0;

    if (const GameObject* closeButton = object.Find("Title/CloseBtn"))
        closeButton->Get<Button>().onClick.Subscribe(*this, [this] { OnCloseBtnClick(); });

    auto& rect = object.Get<RectTransform>();
    // The rest position must be read before the panel is sunk, since the opening, the closing and
    // GetFocusPos all measure from it.
    localPosition = rect.Shift();
    rect.SetShift(localPosition + sunk);
}

void Panel::SetData(std::any obj)
{
    DropLastShowing();
    // A string literal arrives as a const char*, which GetData<std::string> would reject, so it is
    // turned into a string here.
    const auto* literal = std::any_cast<const char*>(&obj);
    data = literal ? std::any(std::string(*literal)) : std::move(obj);
    Init();
    // Init may already have closed the panel. Opening it then would clear the closing animation,
    // and CloseOver would not be reached.
    if (!closed)
        PlayOpening();
}

void Panel::DropLastShowing()
{
    showing.Clear();
    afterClose = nullptr;
    for (const Ref<GameObject>& row : std::exchange(rows, {})) {
        if (row) {
            row->SetActive(false);
            row->Destroy();
        }
    }
}

void Panel::PlayOpening()
{
    animation.Clear();
    tween::Shift(Get<RectTransform>({}), localPosition, riseSeconds, Ease::OutBack).OwnedBy(animation);
    tween::Fade(Get<CanvasGroup>({}), 1, fadeSeconds, Ease::Linear).OwnedBy(animation).OnComplete([this] {
        // The fade takes 0.2 s and the rise 0.3 s, so InitShow runs while the panel is still
        // moving.
        opened = true;
        InitShow();
    });
    Sounds::Play("sound_btn_popup_open");
}

void Panel::StopTakingInput()
{
    closed = true;
    // Stops an opening under way, so that InitShow does not run on a closing panel.
    animation.Clear();
    Get<CanvasGroup>({}).interactable = false;
}

void Panel::ClosePanel()
{
    if (closed)
        return;
    StopTakingInput();
    Guard("closing a panel", [this] { OnClosing(); });
    // OnClosing may have called CloseOver itself, and then nothing is left to animate.
    if (over)
        return;
    startCloseEvent.Raise();

    auto& group = Get<CanvasGroup>({});
    // The close may come in the middle of the fade-in, so the fade to 0.4 starts from full.
    group.alpha = 1;
    tween::Shift(Get<RectTransform>({}), localPosition + sunk, fadeSeconds, Ease::InBack).OwnedBy(animation);
    tween::Fade(group, lastAlpha, fadeSeconds, Ease::InBack).OwnedBy(animation).OnComplete([this] { CloseOver(); });
    Sounds::Play("sound_btn_popup_close");
}

void Panel::CloseOver()
{
    if (std::exchange(over, true))
        return;
    // Needed for a direct call, which has not been through ClosePanel.
    StopTakingInput();
    Guard("closing a panel", [this] { OnDestroyPanel(); });
    // The event comes before the action, so that listeners have dealt with the close when the
    // action runs, perhaps to open another panel.
    closeEvent.Raise();
    if (afterClose)
        Guard("a panel's answer", std::exchange(afterClose, nullptr));
    showing.Clear();
    if (parentPanel && !parentPanel->GetObject().IsDestroyed())
        parentPanel->OnSubPanelClose(*this);
}

void Panel::CloseThen(std::function<void()> action)
{
    if (action && !closed)
        AfterClose(std::move(action));
    ClosePanel();
}

void Panel::CloseParentPanel()
{
    // The link is cut first, so that this panel's own CloseOver no longer reports to the parent.
    if (const Ref<Panel> parent = std::exchange(parentPanel, nullptr))
        parent->ClosePanel();
}

Vec2 Panel::GetFocusPos() const
{
    const GameObject* marker = GetObject().Find("FocusPos");
    const Vec3 position = (marker ? *marker : GetObject()).Get<RectTransform>().WorldPosition();
    // What is left of the rise: a panel 180 below its rest adds 180, so the answer is the same
    // during the animation as after it.
    const Vec2 toRest = localPosition - Get<RectTransform>({}).Shift();
    return Canvas::Of(GetObject()).WorldToScreen(position + Vec3(toRest, 0));
}

void Panel::SetText(std::string_view path, std::string_view text) const
{
    Get<Text>(path).SetText(text);
}

void Panel::SetIcon(std::string_view path, std::string_view icon) const
{
    Get<Image>(path).SetSprite(kit::IconPath(icon));
}

GameObject& Panel::AddRow(std::string_view parentPath, Node row)
{
    GameObject& added = Instantiate(std::move(row), &At(parentPath));
    // Drops references to rows that are already gone, so that the list does not grow with them.
    std::erase(rows, nullptr);
    rows.emplace_back(added);
    return added;
}

void Panel::OnClick(const GameObject& widget, std::function<void()> handler)
{
    const Ref<Button> button = widget.GetComponentInChildren<Button>();
    // Owned by showing, so the next SetData drops the handler before Init binds it again.
    // Otherwise one tap would run it twice.
    button->onClick.Subscribe(showing, std::move(handler));
}

} // namespace qb
