/*
 * Keeps the functions registered through Targets and looks names up with them. The screen is
 * searched first, then the finders in the order they registered. There is one slot for a panel
 * lister, so a later one replaces an earlier one.
 */
#include "play/Targets.h"

#include "engine/ui/ScreenQuery.h"

namespace qb::play {
namespace {

struct Registered {
    std::vector<Targets::Finder> finders;
    Targets::PanelLister panelLister = nullptr;
};

// Built at its first use, so Targets objects in other source files can register during start-up,
// whichever file is initialised first.
Registered& TheRegistered()
{
    static Registered registered;
    return registered;
}

} // namespace

Targets::Targets(Finder finder)
{
    TheRegistered().finders.push_back(finder);
}

Targets::Targets(PanelLister lister)
{
    TheRegistered().panelLister = lister;
}

std::optional<Target> Targets::Find(std::string_view name)
{
    const ScreenQuery screen;
    const ShownWidget* widget = screen.Find(name);
    if (!widget || !widget->tapPoint)
        for (const Finder finder : TheRegistered().finders)
            if (const auto target = finder(name))
                return target;
    // A widget that shows but can't be tapped still counts as found, with no tap point.
    return widget ? std::optional(Target{widget->tapPoint}) : std::nullopt;
}

std::vector<std::string> Targets::OpenPanels()
{
    const PanelLister lister = TheRegistered().panelLister;
    return lister ? lister() : std::vector<std::string>();
}

} // namespace qb::play
