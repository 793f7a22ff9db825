#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qb {

// One line that the player types. A tap gives it the keyboard, and return or a touch elsewhere takes that away.
// What is typed is shown as it stands, never as tags; of a line too long for the field, its end shows.
class InputField final : public Copyable<InputField, Button> {
public:
    InputField(Ref<Text> display, Ref<GameObject> placeholder) : display(display), placeholder(placeholder) {}

    Reactive<std::string> text;
    int characterLimit = 256;
    // The field has lost the keyboard.
    Event<std::string> onEndEdit;

    bool IsFocused() const { return focused; }

    void Update() override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetFocused(bool value);
    void Take(std::string_view typed);
    void Refresh();

    Ref<Text> display;
    Ref<GameObject> placeholder;
    bool focused = false;
};

} // namespace qb
