#include "engine/core/Engine.h"
#include "engine/locale/Localization.h"
#include "engine/ui/ScreenQuery.h"
#include "engine/ui/Text.h"
#include "play/Command.h"
#include "play/Targets.h"

#include <fmt/core.h>

#include <algorithm>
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

// The spans of a text, in characters, that hold a number with what belongs to it: a sign or a times before it,
// separators and a Latin suffix inside it, a percent after it ("+25%", "x1.06", "44.8K", "19:59:59", "$4.99").
std::vector<std::pair<int, int>> NumberSpans(const std::u32string& text)
{
    const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    const auto latin = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); };
    const auto sign = [](char32_t c) {
        return c == U'+' || c == U'-' || c == U'\u2212' || c == U'\u00d7' || c == U'$';
    };
    const auto percent = [](char32_t c) { return c == U'%' || c == U'\u066a'; };
    std::vector<std::pair<int, int>> spans;
    const int size = static_cast<int>(text.size());
    for (int at = 0; at < size;) {
        if (!digit(text[at])) {
            ++at;
            continue;
        }
        int start = at;
        while (start > 0 && (sign(text[start - 1]) || text[start - 1] == U'x'))
            --start;
        int end = at;
        while (end < size && (digit(text[end]) || ((text[end] == U'.' || text[end] == U',' || text[end] == U':') &&
                                                   end + 1 < size && digit(text[end + 1]))))
            ++end;
        while (end < size && latin(text[end]))
            ++end;
        while (end < size && percent(text[end]))
            ++end;
        if (end - start > 1)
            spans.emplace_back(start, end);
        at = end;
    }
    return spans;
}

// The characters of a UTF-8 text, each with the byte where it starts and, at the end, the text's size.
std::pair<std::u32string, std::vector<std::size_t>> Decode(std::string_view text)
{
    std::u32string characters;
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
            character = (character << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
        characters += character;
        starts.push_back(at);
        at += length;
    }
    starts.push_back(text.size());
    return {characters, starts};
}

// The first number of a right-to-left text whose characters do not stand from left to right, as "%25" for "25%".
std::optional<std::string> NumberOutOfOrder(GameObject& object, const std::string& plain)
{
    Text* text = object.GetComponent<Text>();
    if (!text || !IsRightToLeft(Localization::CurrentLanguage()))
        return std::nullopt;
    const auto [characters, starts] = Decode(plain);
    const auto glyphs = text->Layout().Glyphs();
    for (const auto& [start, end] : NumberSpans(characters)) {
        std::vector<const PlacedGlyph*> span;
        for (const PlacedGlyph& glyph : glyphs)
            if (glyph.character >= start && glyph.character < end)
                span.push_back(&glyph);
        std::ranges::sort(span, {}, &PlacedGlyph::character);
        for (std::size_t i = 1; i < span.size(); ++i)
            if (span[i]->position.y == span[i - 1]->position.y && span[i]->position.x <= span[i - 1]->position.x)
                return plain.substr(starts[start], starts[end] - starts[start]);
    }
    return std::nullopt;
}

// Fails on a text that sticks out of its box, or that lies over another text of its panel, or whose number reads
// out of order in a right-to-left language. The labels that float over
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
        if (const auto number = NumberOutOfOrder(*text.object, text.text))
            faults += fmt::format("\"{}\" ({}) shows \"{}\" out of order; ", text.text, text.path, *number);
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
