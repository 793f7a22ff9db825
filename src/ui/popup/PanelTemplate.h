#pragma once

#include "engine/scene/Prefab.h"
#include "ui/controls/Controls.h"
#include "ui/kit/Kit.h"
#include "ui/popup/Panel.h"

namespace qb {

// The resource path of a panel's template.
std::string TemplatePath(PanelType type);

namespace detail {
// Gives a panel over the focus mask a "FocusPos" in the mask's clearing, unless it has placed one itself.
void EnsureFocusPos(Node& root);
} // namespace detail

// Registers a layout as the template of a panel type, with its behaviour, as the program starts:
//     const PanelTemplate<GeneratorPanel> registration(PanelType::GeneratorPanel, Layout, {.IsFocusMask = true});
template <class Behaviour>
struct PanelTemplate {
    PanelTemplate(PanelType type, ui::Widget (*layout)(), const PanelStyle& style = {})
    {
        PrefabRegistration::Add(TemplatePath(type), [layout, style] {
            Node root = layout();
            if (style.IsFocusMask)
                detail::EnsureFocusPos(root);
            root->AddComponent<Behaviour>().style = style;
            return root;
        });
    }
};

} // namespace qb
