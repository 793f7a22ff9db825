/*
 * Registers with Targets a lister that names the open panels by their types; it gives an empty
 * list while PopupManager has no instance.
 */
#include "play/Targets.h"
#include "ui/popup/PopupManager.h"

namespace qb::play {
namespace {

std::vector<std::string> OpenPanelTypes()
{
    std::vector<std::string> types;
    if (const Ref<PopupManager> popups = PopupManager::Instance())
        for (const Ref<Panel>& panel : popups->OpenPanels())
            types.emplace_back(NameOf(panel->panelType));
    return types;
}

const Targets panels(OpenPanelTypes);

} // namespace
} // namespace qb::play
