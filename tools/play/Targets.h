#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::play {

// Something that a command names, and that shows on the screen.
struct Target {
    // Where a tap reaches it; none while it is covered or does not react.
    std::optional<Vec2> tapPoint;
};

// Finds what a command names: a widget by the end of its path or by its "text", or whatever else has been registered,
// such as the items of the map. An open panel needs no finder, as its object is named after its type.
class Targets {
public:
    using Finder = std::optional<Target> (*)(std::string_view name);
    using PanelLister = std::vector<std::string> (*)();

    // Each registers its function as the program starts. Finders are asked when no widget of the name can be tapped.
    explicit Targets(Finder finder);
    explicit Targets(PanelLister lister);

    // None when nothing of that name shows.
    static std::optional<Target> Find(std::string_view name);
    // None unless it shows and can be tapped.
    static std::optional<Vec2> TapPoint(std::string_view name) { return Find(name).value_or(Target{}).tapPoint; }
    // The types of the open panels, bottom first.
    static std::vector<std::string> OpenPanels();
};

} // namespace qb::play
