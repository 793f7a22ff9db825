#pragma once

#include "engine/ui/Widget.h"

namespace qb {

class Card;

// The part of a machine card that looks the same in the list, out of a box and during an upgrade: its frame, its line,
// and the machine with its names and its income factor.
class CardFace final : public Component {
public:
    static constexpr float width = 312;
    static constexpr float height = 480;
    static constexpr int levels = 5;

    // A whole card. `footer` takes the strip along its lower edge.
    static ui::Widget Build(std::string name, ui::Widget footer);
    static std::string FramePath(int level);
    static std::string EmblemPath(int lineId);

    // As it stands now. A level beyond the last frame has the last.
    void ShowCard(const Card& card);
    void ShowLocked();
};

} // namespace qb
