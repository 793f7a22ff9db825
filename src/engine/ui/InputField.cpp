/*
 * Edits a line of UTF-8 text while the field has focus. Update passes typed text to Take, which
 * sets `text`; the subscription made in OnCreate then calls Refresh to show it. Focus changes all
 * go through SetFocused, which redraws and reports the end of editing.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/PointerRouter.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::string_view caret = "|";

bool BeginsCharacter(char byte)
{
    // UTF-8 continuation bytes look like 10xxxxxx. In the two bytes C3 A9 only C3 begins a
    // character.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

bool IsControl(char byte)
{
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

std::string_view FirstCharacter(std::string_view text)
{
    // The text must not be empty, as the search starts at its second byte; both callers test for
    // that first.
    return {text.begin(), std::find_if(text.begin() + 1, text.end(), BeginsCharacter)};
}

void DropLastCharacter(std::string& text)
{
    const auto last = std::find_if(text.rbegin(), text.rend(), BeginsCharacter);
    // The base of the next reverse iterator is the found byte itself, so it goes together with its
    // continuation bytes. Empty text stays empty.
    text.erase(last == text.rend() ? text.begin() : std::next(last).base(), text.end());
}

} // namespace

void InputField::OnCreate()
{
    TextFormat format = display->Format();
    format.wrap = format.richText = false;
    display->SetFormat(format);

    onClick.Subscribe(*this, [this] { SetFocused(true); });
    PointerRouter::Get().touched.Subscribe(*this, [this](const GameObject* hit) {
        if (!hit || !hit->IsInside(GetObject()))
            SetFocused(false);
    });
    text.Subscribe(*this, [this] { Refresh(); });
}

void InputField::OnDisable()
{
    Button::OnDisable();
    SetFocused(false);
}

void InputField::Update()
{
    // Comes before the typed text is read, so a field that has just been blocked takes none of it.
    if (focused && !IsInteractable())
        SetFocused(false);
    if (focused && !Input::TypedText().empty())
        Take(Input::TypedText());
}

void InputField::SetFocused(bool value)
{
    // Touches elsewhere call this again and again; returning here keeps onEndEdit to one for each
    // loss of focus.
    if (std::exchange(focused, value) == value)
        return;
    Refresh();
    if (!focused)
        onEndEdit.Raise(text.Get());
}

void InputField::Take(std::string_view typed)
{
    // Edits a copy and sets it once, so a batch of typed characters reaches `text` as a single
    // change.
    std::string line = text.Get();
    while (!typed.empty() && typed.front() != '\n') {
        const std::string_view character = FirstCharacter(typed);
        // Backspace is a control character too, so it has to be caught before those are dropped.
        if (character == "\b")
            DropLastCharacter(line);
        else if (!IsControl(character.front()) && std::ranges::count_if(line, BeginsCharacter) < characterLimit)
            line += character;
        typed.remove_prefix(character.size());
    }
    // Set before focus goes, so that onEndEdit carries the finished line: "ab\ncd" ends with "ab",
    // and "cd" is discarded.
    text.Set(std::move(line));
    if (!typed.empty())
        SetFocused(false);
}

void InputField::Refresh()
{
    if (placeholder)
        placeholder->SetActive(text.Get().empty() && !focused);

    const std::string line = text.Get() + std::string(focused ? caret : "");
    std::string_view shown = line;
    display->SetText(shown);
    // Whole characters are dropped from the front until the rest fits, which keeps the caret in
    // view. A field without width is left untrimmed, as trimming could eat the whole line.
    while (!shown.empty() && display->GetRect().Width() > 0 && !display->Layout().Fits()) {
        shown.remove_prefix(FirstCharacter(shown).size());
        display->SetText(shown);
    }
}

} // namespace qb
