/*
 * Lays a canvas over those already open and runs one action when the player chooses. Open builds
 * the widgets and hands the content to the component, and OnCreate then ties buttons and back key
 * to the choices by name. Taps and the back key meet in Choose, which reads the field, closes the
 * sheet and only then runs the action.
 */
#include "local/sdk/SimulatedSheet.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "ui/kit/Kit.h"

namespace qb::local {
namespace {

using namespace kit;

constexpr int aboveEverything = 10000;

Widget Window(const SimulatedSheet::Content& content)
{
    Widget window = Column().Gap(32);
    if (!content.icon.empty())
        window.Add(Icon("Icon", content.icon, 200));
    window.Add(Headline("Title", Literal(content.title)));
    window.Add(Body("Text", Literal(content.text)));
    // Starts empty and holds the place between text and field that Add fills later.
    window.Add(Column("Extras").Gap(metrics::gap));
    if (content.field)
        window.Add(TextField("Field", Literal(*content.field)));
    for (const SimulatedSheet::Choice& choice : content.choices)
        window.Add(TextButton(choice.name, choice.tone, Literal(choice.label)).Width(720));
    return Rounded(std::move(window), palette::paper, 48).Padding(48, 56).Width(940).At(Anchor::Center);
}

Widget Mark()
{
    return Column(Row(Badge("Mark", Tone::Orange, Literal("SIMULATED"))).Justify(Align::Center),
                  Note("MarkNote", Literal("This stands in for the phone's own screen.")).Tint(palette::mist))
        .Gap(16)
        .Width(940)
        .At(Anchor::Top, 0, -72);
}

} // namespace

SimulatedSheet& SimulatedSheet::Open(Content content)
{
    const auto canvases = Canvas::All();
    // Takes the last canvas as the highest. If that one has order 50 the sheet gets 10000; if it
    // is a sheet at 10000, the new one gets 10001.
    const int order = std::max(aboveEverything, canvases.empty() ? 0 : canvases.back()->sortOrder + 1);
    Widget sheet =
        ScreenCanvas(content.name, order).Children(Widget().Fill().Background(palette::ink), Mark(), Window(content));
    return Instantiate(std::move(sheet).With<SimulatedSheet>(std::move(content))).Get<SimulatedSheet>();
}

void SimulatedSheet::OnCreate()
{
    for (const Choice& choice : content.choices)
        GetObject().Get<Button>(choice.name).onClick.Subscribe(*this, [this, name = choice.name] { Choose(name); });

    Input::BackKey().Subscribe(*this, [this] {
        // The order of the two tests matters: a sheet that is covered must not use up the key
        // press meant for the one above it.
        if (IsOnTop() && Input::TakeBack())
            Choose(content.backChoice);
    });
}

bool SimulatedSheet::IsOnTop() const
{
    const auto canvases = Canvas::All();
    return !canvases.empty() && &canvases.back()->GetObject() == &GetObject();
}

GameObject& SimulatedSheet::Add(Node widget)
{
    return Instantiate(std::move(widget), &GetObject().At("Extras"));
}

void SimulatedSheet::NeedField(std::string_view name)
{
    auto& button = GetObject().Get<Button>(name);
    GetObject().Get<InputField>("Field").text.Subscribe(*this, [&button](const std::string& typed) {
        // Only spaces count as blank: "  " leaves the button grey, " a" enables it.
        button.interactable = typed.find_first_not_of(' ') != std::string::npos;
    });
}

void SimulatedSheet::Choose(std::string_view name)
{
    const auto choice = std::ranges::find(content.choices, name, &Choice::name);
    // An unknown name is ignored, which is also how an empty `backChoice` does nothing. The second
    // test stops a further tap from running another action on a sheet already closed.
    if (choice == content.choices.end() || GetObject().IsDestroyed())
        return;
    // Read before Close, while the field is certainly still there. A sheet without a field passes
    // the empty text.
    const std::string typed = content.field ? GetObject().Get<InputField>("Field").text.Get() : "";
    Close();
    if (choice->action)
        choice->action(typed);
}

void SimulatedSheet::Close()
{
    GetObject().SetActive(false);
    GetObject().Destroy();
}

} // namespace qb::local
