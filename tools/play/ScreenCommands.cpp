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

} // namespace
} // namespace qb::play
