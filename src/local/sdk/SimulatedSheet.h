#pragma once

#include "engine/scene/GameObject.h"
#include "ui/kit/Theme.h"

#include <functional>
#include <optional>

namespace qb::local {

// Stands in for a screen that the phone would lay over the game: a video, a payment, a sign-in. It is marked as
// simulated, covers everything, and takes all touches and the back key, while the game runs on below it.
//
//     SimulatedSheet::Open({.name = "PaymentSheet", .title = "Store", .text = "Buy 80 gems?",
//                           .choices = {{"Pay", "Pay", pay}, {"Cancel", "Cancel", cancel, kit::Tone::Slate}},
//                           .backChoice = "Cancel"});
//
// A play script answers it with `tap PaymentSheet/Pay`, and types after `tap PaymentSheet/Field`. Its words are the
// device's, not the game's, so they are shown as they stand.
class SimulatedSheet final : public Component {
public:
    // A button. The first one that is tapped closes the sheet, and then its action runs with what was typed.
    struct Choice {
        std::string name;
        std::string label;
        std::function<void(const std::string& typed)> action;
        kit::Tone tone = kit::Tone::Green;
    };

    struct Content {
        std::string name;
        std::string title;
        std::string text;
        // One of the kit's, shown above the title.
        std::string icon;
        // Gives the sheet a text field with this placeholder.
        std::optional<std::string> field;
        std::vector<Choice> choices;
        // The name of the choice that the back key makes; with none the key does nothing.
        std::string backChoice;
    };

    // Of several open sheets the latest is on top.
    static SimulatedSheet& Open(Content content);

    explicit SimulatedSheet(Content content) : content(std::move(content)) {}

    // Adds a widget below the text.
    GameObject& Add(Node widget);
    // Keeps that button grey while the field is blank.
    void NeedField(std::string_view name);
    // As a tap on that button.
    void Choose(std::string_view name);
    // Goes without any action.
    void Close();

private:
    void OnCreate() override;
    bool IsOnTop() const;

    Content content;
};

} // namespace qb::local
