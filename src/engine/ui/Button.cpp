/*
 * Turns a tap into onClick, onRefusedClick or silence, from the button's own flag and the enabled
 * canvas groups above it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace qb {

bool Button::GroupsLetThrough() const
{
    // The search starts at the button's own object, so a group beside it counts too.
    for (const GameObject* object = &GetObject(); object; object = object->Parent())
        if (const auto* group = object->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

bool Button::IsInteractable() const
{
    return interactable && GroupsLetThrough();
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (!IsRunning() || !GroupsLetThrough())
        return;
    if (interactable)
        onClick.Raise();
    else
        onRefusedClick.Raise();
}

} // namespace qb
