#pragma once

#include "engine/ui/Graphic.h"

namespace qb {

struct TextOutline {
    Color color = Color::Black();
    float width = 0;
    // How far a second copy of the outline hangs below the text.
    float shadowDrop = 0;
    bool enabled = true;
};

// A text in its object's rectangle. Setting it is cheap: it is shaped only when it is drawn or its layout is asked
// for, and measured only if its rectangle follows its width or its wrapped height.
class Text final : public Copyable<Text, Graphic> {
public:
    explicit Text(const TextFormat& format = {}) : format(format) {}

    TextOutline outline;

    // As it was set, with its colour tags.
    const std::string& GetText() const { return text; }
    // Ends the binding to a key, and the typing.
    void SetText(std::string_view value);
    // Shows the key's localised text, and follows the language.
    void SetKey(std::string_view value);

    const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& value);

    // Sets the text and reveals it evenly, character by character, in lines that do not move.
    void Type(std::string_view value, float seconds);
    bool IsTyping() const;
    void FinishTyping() { typingSeconds = 0; }

    // Its glyphs and lines, measured from the rectangle's lower left corner.
    const TextLayout& Layout();

    void Draw(DrawList& list, const Rect& rect, const UiContext& context) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    void OnCreate() override;
    void Show(std::string_view value);
    const TextLayout& LayoutIn(Vec2 box);
    int VisibleCharacters() const;

    std::string text;
    std::string key;
    TextFormat format;
    TextLayout layout;
    // Whether the present layout of the rectangles depends on the text.
    bool measured = false;
    double typingSince = 0;
    float typingSeconds = 0;
};

} // namespace qb
