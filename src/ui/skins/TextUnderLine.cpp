/*
 * Turns each line of the laid out text into a thin rectangle beneath it and draws these in the
 * text's colour, reading layout and colour again at each draw so that changes to the text are
 * followed.
 */
#include "ui/skins/TextUnderLine.h"

#include "engine/ui/Text.h"

#include <cmath>

namespace qb {

std::vector<Rect> TextUnderLine::GetUnderlinePropertys() const
{
    const TextLayout& layout = GetObject().Get<Text>().Layout();
    // A tenth of the font size in whole units, but at least 1: size 36 gives 3, size 8 gives 1.
    const float thickness = std::max(1.f, std::floor(layout.FontSize() / 10));
    const Rect box = GetRect().LocalRect();
    std::vector<Rect> rules;
    for (const Rect& line : layout.Lines())
        rules.push_back({box.x + line.x, box.y + line.y - thickness, line.width, thickness});
    return rules;
}

void TextUnderLine::Draw(DrawList& list, const Rect&, const UiContext& context)
{
    color = GetObject().Get<Text>().color;
    for (const Rect& rule : GetUnderlinePropertys())
        list.AddSprite({}, rule, PaintIn(context));
}

} // namespace qb
