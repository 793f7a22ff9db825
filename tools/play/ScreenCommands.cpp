#include "engine/core/Engine.h"
#include "engine/ui/ScreenQuery.h"
#include "play/Command.h"
#include "play/Targets.h"

#include <fmt/core.h>

#include <cmath>

namespace qb::play {
namespace {

constexpr double defaultPatience = 30;

Vec2 TakeTapPoint(Arguments& arguments)
{
    if (arguments.NextIsNumber())
        return arguments.Point();
    const std::string name = arguments.Word();
    const auto target = Targets::Find(name);
    if (!target)
        throw std::runtime_error(name + " is not shown");
    if (!target->tapPoint)
        throw std::runtime_error(name + " is covered or does not take taps");
    return *target->tapPoint;
}

Json AwaitTarget(Player& player, Arguments& arguments, bool shown)
{
    const std::string name = arguments.Word();
    const double seconds = arguments.NumberOr(defaultPatience);
    if (!player.WaitUntil([&] { return Targets::Find(name).has_value() == shown; }, seconds))
        throw std::runtime_error(fmt::format("{} is {} shown after {} s", name, shown ? "not" : "still", seconds));
    return {};
}

Json Describe(const ShownWidget& widget)
{
    const Rect& rect = widget.rect;
    const float top = static_cast<float>(Engine::Get().screenSize.Get().y) - rect.Max().y;
    Json entry = Json::Object{
        {"path", widget.path},
        {"text", widget.text},
        {"rect", Json::Array{std::lround(rect.x), std::lround(top), std::lround(rect.width), std::lround(rect.height)}},
        {"tappable", widget.tapPoint.has_value()}};
    if (!widget.fits)
        entry.Set("overflows", true);
    return entry;
}

const Command tap("tap", [](Player& player, Arguments& arguments) -> Json {
    player.Tap(TakeTapPoint(arguments));
    return {};
});

const Command hold("hold", [](Player& player, Arguments& arguments) -> Json {
    const Vec2 point = TakeTapPoint(arguments);
    player.Hold(point, arguments.Number());
    return {};
});

const Command until("until", [](Player& player, Arguments& arguments) { return AwaitTarget(player, arguments, true); });
const Command gone("gone", [](Player& player, Arguments& arguments) { return AwaitTarget(player, arguments, false); });

const Command screen("screen", [](Player&, Arguments&) -> Json {
    const std::vector<std::string> panels = Targets::OpenPanels();
    const ScreenQuery query;
    Json::Array widgets;
    for (const ShownWidget& widget : query.Widgets())
        if (widget.kind != ShownWidget::Kind::Other)
            widgets.push_back(Describe(widget));
    return Json::Object{{"panels", Json::Array(panels.begin(), panels.end())}, {"widgets", std::move(widgets)}};
});

// The part of a widget's path that names its canvas and its panel or layer: texts of different ones may cover
// each other by design.
std::string_view LayerOf(std::string_view path)
{
    std::size_t end = 0;
    for (int part = 0; part < 3 && end != std::string_view::npos; ++part)
        end = path.find('/', end + 1);
    return path.substr(0, end);
}

// Whether two boxes share more than a strip along an edge, as a text's box and its neighbour's may.
bool Overlap(const Rect& a, const Rect& b)
{
    constexpr float share = 0.4f;
    const Rect both = a.Intersection(b);
    return !both.IsEmpty() && both.width > share * std::min(a.width, b.width) &&
           both.height > share * std::min(a.height, b.height);
}

// Fails on a text that sticks out of its box, or that lies over another text of its panel. The labels that float over
// the scene, such as the earnings that rise from a line, pass over one another as they go.
const Command legible("legible", [](Player&, Arguments&) -> Json {
    constexpr std::string_view sceneLabels = "Map/";
    const ScreenQuery query;
    std::vector<const ShownWidget*> texts;
    for (const ShownWidget& widget : query.Widgets())
        if (widget.kind == ShownWidget::Kind::Text)
            texts.push_back(&widget);
    std::string faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ShownWidget& text = *texts[i];
        if (!text.fits)
            faults += fmt::format("\"{}\" ({}) overflows; ", text.text, text.path);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownWidget& other = *texts[j];
            if (!text.path.starts_with(sceneLabels) && LayerOf(text.path) == LayerOf(other.path) &&
                Overlap(text.rect, other.rect))
                faults +=
                    fmt::format("\"{}\" ({}) overlaps \"{}\" ({}); ", text.text, text.path, other.text, other.path);
        }
    }
    if (!faults.empty())
        throw std::runtime_error(faults);
    return {};
});

} // namespace
} // namespace qb::play
