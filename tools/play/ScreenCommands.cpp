#include "engine/core/Engine.h"
#include "engine/locale/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuery.h"
#include "engine/ui/Text.h"
#include "play/Command.h"
#include "play/Targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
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

// The part of a widget's path that names its canvas and its panel or layer, down to the innermost panel that holds it:
// texts of different ones may cover each other by design, as a harvest's sheet covers its game.
std::string_view LayerOf(std::string_view path)
{
    std::size_t end = 0;
    for (int part = 0; part < 3 && end != std::string_view::npos; ++part)
        end = path.find('/', end + 1);
    for (std::size_t at = end; at != std::string_view::npos && at < path.size();) {
        const std::size_t next = path.find('/', at + 1);
        if (next == std::string_view::npos)
            break;
        if (path.substr(at, next - at).ends_with("Panel"))
            end = next;
        at = next;
    }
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

// A text's box as it stands on the screen, turned with its object, as on the wheel's wedges.
struct TurnedBox {
    Vec2 centre;
    std::array<Vec2, 2> axes;
    std::array<float, 2> halves;
};

TurnedBox TurnedBoxOf(const ShownWidget& widget)
{
    const Vec3 right3 = widget.object->Right();
    const Vec2 right = glm::normalize(Vec2(right3.x, right3.y));
    const Vec2 up(-right.y, right.x);
    const Rect local = widget.object->Get<RectTransform>().LocalRect();
    const float upright = local.width * std::abs(right.x) + local.height * std::abs(right.y);
    const float scale = upright > 0 ? widget.rect.width / upright : 0;
    return {widget.rect.Centre(), {right, up}, {local.width * scale / 2, local.height * scale / 2}};
}

bool IsTurned(const ShownWidget& widget)
{
    constexpr float upright = 0.999f;
    return std::abs(widget.object->Right().x) < upright;
}

// As Overlap, for boxes that may be turned: whether they still meet when each has lost a strip along its edges.
bool TurnedOverlap(const ShownWidget& a, const ShownWidget& b)
{
    constexpr float kept = 0.6f;
    const TurnedBox boxes[] = {TurnedBoxOf(a), TurnedBoxOf(b)};
    const Vec2 between = boxes[1].centre - boxes[0].centre;
    for (const TurnedBox& box : boxes)
        for (const Vec2& axis : box.axes) {
            float reach = 0;
            for (const TurnedBox& each : boxes)
                for (int i = 0; i < 2; ++i)
                    reach += kept * each.halves[i] * std::abs(glm::dot(each.axes[i], axis));
            if (std::abs(glm::dot(between, axis)) >= reach)
                return false;
        }
    return true;
}

// False for a text that is turning over with a card, squeezed or edgeways: nobody reads it until it has settled.
bool FacesTheScreen(const ShownWidget& widget)
{
    constexpr float flat = 0.999f, even = 0.01f;
    const Vec3 scale = widget.object->Scale();
    return widget.object->Forward().z > flat &&
           std::abs(scale.x - scale.y) <= even * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool TextsOverlap(const ShownWidget& a, const ShownWidget& b)
{
    return IsTurned(a) || IsTurned(b) ? TurnedOverlap(a, b) : Overlap(a.rect, b.rect);
}

// The spans of a text, in characters, that hold a number with what belongs to it: a sign or a times before it,
// separators and a Latin suffix inside it, a percent after it ("+25%", "x1.06", "44.8K", "19:59:59", "$4.99", "3/4").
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
        // Marks of direction inside are skipped, so that "{0}/{1}" made of two numbers counts as one.
        const auto mark = [](char32_t c) { return c >= U'\u2066' && c <= U'\u2069'; };
        int start = at;
        for (int before = at;
             before > 0 && (sign(text[before - 1]) || text[before - 1] == U'x' || mark(text[before - 1]));) {
            --before;
            if (!mark(text[before]))
                start = before;
        }
        const auto separatesDigits = [&](int i) {
            if (std::u32string_view(U".,:/").find(text[i]) == std::u32string_view::npos)
                return false;
            while (i + 1 < size && mark(text[i + 1]))
                ++i;
            return i + 1 < size && digit(text[i + 1]);
        };
        int end = at;
        while (end < size && (digit(text[end]) || mark(text[end]) || separatesDigits(end)))
            ++end;
        while (end > at && mark(text[end - 1]))
            --end;
        while (end < size && latin(text[end]))
            ++end;
        int after = end;
        while (after < size && mark(text[after]))
            ++after;
        if (after < size && percent(text[after]))
            end = after + 1;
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
// out of order in a right-to-left language. A card that is turning over is looked at once it has settled. The labels
// that float over the scene, such as the earnings that rise from a line, pass over one another as they go.
const Command legible("legible", [](Player&, Arguments&) -> Json {
    constexpr std::string_view sceneLabels = "Map/";
    const ScreenQuery query;
    std::vector<const ShownWidget*> texts;
    for (const ShownWidget& widget : query.Widgets())
        if (widget.kind == ShownWidget::Kind::Text && (widget.path.starts_with(sceneLabels) || FacesTheScreen(widget)))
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
                TextsOverlap(text, other))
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
