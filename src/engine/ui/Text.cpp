#include "engine/ui/Text.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"

#include <cmath>

namespace qb {
namespace {

// The height of one line as a multiple of the font size, so that a single line needs no measuring.
constexpr float lineHeight = 1.3f;

// Tells the fonts the player's language, from the first text that is shaped.
struct FontLanguage {
    FontLanguage()
    {
        Follow();
        Localization::LanguageChanged().Subscribe(scope, [] { Follow(); });
    }

    static void Follow() { TextLayout::SetLanguage(InfoOf(Localization::CurrentLanguage()).tag); }

    Scope scope;
};

Vec2 Measure(std::string_view text, const TextFormat& format, float width = 0)
{
    Global<FontLanguage>();
    // A unit to spare keeps rounding from wrapping or shrinking a text in a box of its own size.
    return text.empty() ? Vec2(0) : ceil(TextLayout::Measure(text, format, width)) + 1.f;
}

} // namespace

void Text::OnCreate()
{
    Localization::LanguageChanged().Subscribe(*this, [this] {
        if (!key.empty())
            Show(Localization::Get(key));
    });
}

void Text::SetText(std::string_view value)
{
    key.clear();
    Show(value);
}

void Text::SetKey(std::string_view value)
{
    key = value;
    Show(Localization::Get(key));
}

void Text::Show(std::string_view value)
{
    FinishTyping();
    if (text == value)
        return;
    text = value;
    if (std::exchange(measured, false))
        MarkLayoutDirty();
}

void Text::SetFormat(const TextFormat& value)
{
    if (std::exchange(format, value) != value)
        MarkLayoutDirty();
}

void Text::Type(std::string_view value, float seconds)
{
    SetText(value);
    typingSince = Time::Now();
    typingSeconds = seconds;
}

bool Text::IsTyping() const
{
    return Time::Now() - typingSince < typingSeconds;
}

int Text::VisibleCharacters() const
{
    const double share = IsTyping() ? (Time::Now() - typingSince) / typingSeconds : 1;
    return static_cast<int>(share * layout.CharacterCount());
}

const TextLayout& Text::Layout()
{
    return LayoutIn(GetRect().Size());
}

// Text that keeps to one side of its box keeps to the other where the box is mirrored.
const TextLayout& Text::LayoutIn(Vec2 box)
{
    Global<FontLanguage>();
    TextFormat placed = format;
    if (placed.align != TextAlign::Center && GetRect().IsMirrored())
        placed.align = placed.align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
    layout.Set(text, placed, box);
    return layout;
}

void Text::Draw(DrawList& list, const Rect& rect, const UiContext& context)
{
    if (text.empty() || color.a <= 0 || context.ScreenBounds(rect).Intersection(context.clip).IsEmpty())
        return;
    LayoutIn(rect.Size());
    list.AddText(layout, rect.Min(),
                 {.color = color.WithAlpha(1),
                  .outlineColor = outline.color,
                  .outlineWidth = outline.enabled ? outline.width : 0,
                  .shadowDrop = outline.enabled ? outline.shadowDrop : 0,
                  .alpha = color.a * context.alpha,
                  .grey = grey || context.grey,
                  .visibleCharacters = VisibleCharacters()});
}

float Text::ContentWidth()
{
    measured = true;
    return Measure(text, format).x;
}

float Text::ContentHeight(float width)
{
    const float oneLine = std::ceil(format.size * lineHeight);
    if (!format.wrap)
        return oneLine;
    measured = true;
    return std::max(oneLine, Measure(text, format, width).y);
}

} // namespace qb
