#pragma once

#include "engine/scene/GameObject.h"

#include <optional>

namespace qb {

// One object that shows on the screen.
struct ShownWidget {
    enum class Kind { Other, Text, Button };

    Ref<GameObject> object;
    Kind kind = Kind::Other;
    std::string path;
    // Without colour tags. A button has the first text on it.
    std::string text;
    // The part of it that shows, in screen pixels from the lower left.
    Rect rect;
    // Where a tap reaches the button that it is, lies on or holds. None when that is covered or not interactable.
    std::optional<Vec2> tapPoint;
    // False for a text that sticks out of its rectangle.
    bool fits = true;
};

// What a player sees and can tap at the moment when it is made, for tests and for tools that play the game.
class ScreenQuery {
public:
    ScreenQuery();

    // In the order of painting: every text, every button, and every other rectangle that has a name.
    std::span<const ShownWidget> Widgets() const { return widgets; }
    // By the end of its path, or by its text in double quotes. Of several, the topmost that can be tapped, or else the
    // topmost; null when none shows.
    const ShownWidget* Find(std::string_view target) const;

private:
    std::vector<ShownWidget> widgets;
};

} // namespace qb
