#pragma once

#include "engine/ui/Graphic.h"

namespace qb {

// Draws a rule under each line of its object's text, in the text's colour. Add it after the Text.
class TextUnderLine final : public Copyable<TextUnderLine, Graphic> {
public:
    // The rules as the text is laid out now, in the object's own space.
    std::vector<Rect> GetUnderlinePropertys() const;

    void Draw(DrawList& list, const Rect& rect, const UiContext& context) override;
};

} // namespace qb
