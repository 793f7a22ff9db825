/*
 * Builds the resource path that a panel type's template is stored under, and adds a centred focus
 * position to a layout that lacks one.
 */
#include "ui/popup/PanelTemplate.h"

namespace qb {

std::string TemplatePath(PanelType type)
{
    return "Quellbrook/Prefabs/UI/" + std::string(NameOf(type));
}

void detail::EnsureFocusPos(Node& root)
{
    if (!root->Find("FocusPos"))
        root.Add(ui::Widget("FocusPos").Size(1).On(ui::Anchor::Center, 0, kit::focusHeight));
}

} // namespace qb
