#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace qb {

bool Button::IsInteractable() const
{
    for (const GameObject* object = &GetObject(); object; object = object->Parent())
        if (const auto* group = object->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable;
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsRunning() && IsInteractable())
        onClick.Raise();
}

} // namespace qb
