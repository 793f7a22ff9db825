/*
 * Expands the source of a table recursively: strings become formula results or filled-in text,
 * loops become arrays or objects, and borrowed tables are laid under an object's own members.
 * Everything goes through Expand, which picks the handler by the kind of value, and the handlers
 * call it again for what they contain. Parameters and loop counters share one map of variables, so
 * a counter is visible to all that is expanded inside its loop, borrowed tables included. Define
 * has to run before the sources that use its names.
 */
#include "tables/TableExpander.h"

#include "core/foundation/NumberText.h"

#include <fmt/format.h>

#include <set>

namespace qb::tables {
namespace {

// Counts tables borrowed by name within one another; the ninth level is refused, which is how a
// circle is found.
constexpr size_t maxBorrowDepth = 8;

std::string AsText(const Json& value)
{
    return value.IsString() ? value.AsString() : value.Dump();
}

void RequireUniqueNames(const Json& object)
{
    std::set<std::string_view> names;
    for (const auto& [name, member] : object.AsObject())
        if (!names.insert(name).second)
            throw std::runtime_error(fmt::format("\"{}\" occurs twice", name));
}

} // namespace

void LayOver(Json& base, const Json& top)
{
    // Only two objects are merged. Anything else on top, an array for one, replaces what lies
    // below as a whole.
    if (!base.IsObject() || !top.IsObject()) {
        base = top;
        return;
    }
    for (const auto& [name, member] : top.AsObject()) {
        if (member.IsNull())
            base.Erase(name);
        else if (Json* below = base.Find(name))
            LayOver(*below, member);
        else
            base.Set(name, member);
    }
}

void TableExpander::Define(const Json& parameters)
{
    RequireUniqueNames(parameters);
    // The value is expanded before its name is entered, so a parameter cannot refer to itself or
    // to one further down.
    for (const auto& [name, source] : parameters.AsObject())
        variables[name] = Expand(source);
}

Json TableExpander::Expand(const Json& source)
{
    if (source.IsString())
        return ExpandText(source.AsString());
    if (source.IsArray())
        return ExpandArray(source.AsArray());
    if (source.IsObject())
        return source.Find("$for") ? ExpandLoop(source) : ExpandObject(source);
    return source;
}

Json TableExpander::ExpandText(const std::string& text) const
{
    std::string_view rest = text;
    // A text that begins with "=" is a formula as a whole and keeps the type of its result, be it
    // a number or an array. Placeholders always give a string.
    if (rest.starts_with('='))
        return EvaluateFormula(rest.substr(1), variables);
    std::string result;
    for (size_t open; (open = rest.find("${")) != std::string_view::npos;) {
        const size_t close = rest.find('}', open);
        if (close == std::string_view::npos)
            throw std::runtime_error(fmt::format("\"}}\" is missing in \"{}\"", text));
        result += rest.substr(0, open);
        // In "a${name}b" the placeholder opens at 1 and closes at 7, which leaves 7 - 1 - 2 = 4
        // characters of formula from position 3.
        result += AsText(EvaluateFormula(rest.substr(open + 2, close - open - 2), variables));
        rest.remove_prefix(close + 1);
    }
    return result += rest;
}

Json TableExpander::ExpandArray(const Json::Array& items)
{
    Json::Array result;
    for (const Json& item : items) {
        Json expanded = Expand(item);
        // The entries of a loop without a key join the surrounding list one by one. An array
        // written out as an item stays nested, and a loop with a key adds its object as one item.
        if (item.Find("$for") && expanded.IsArray())
            result.insert(result.end(), expanded.AsArray().begin(), expanded.AsArray().end());
        else
            result.push_back(std::move(expanded));
    }
    return result;
}

Json TableExpander::ExpandObject(const Json& source)
{
    RequireUniqueNames(source);
    Json own = Json::Object{};
    for (const auto& [name, member] : source.AsObject()) {
        if (!name.starts_with('$'))
            own.AsObject().emplace_back(name, Expand(member));
        else if (name != "$from" && name != "$note")
            throw std::runtime_error(fmt::format("\"{}\" means nothing here", name));
    }
    const Json* origin = source.Find("$from");
    if (!origin)
        return own;
    Json result = Borrow(*origin);
    // An object that holds nothing but its "$from" must hand on what it borrowed. Laid over a
    // borrowed array, the empty object would replace it.
    if (!own.AsObject().empty())
        LayOver(result, own);
    return result;
}

Json TableExpander::Borrow(const Json& origin)
{
    if (origin.IsObject())
        return Expand(origin);
    Json result;
    if (origin.IsArray()) {
        // Later layers win over earlier ones. The names are used as written, with no formulas
        // worked out in them.
        for (const Json& layer : origin.AsArray())
            LayOver(result, Borrow(layer));
        return result;
    }
    if (++borrowDepth > maxBorrowDepth)
        throw std::runtime_error(fmt::format("\"{}\" borrows from itself", origin.AsString()));
    result = Expand(readSource(origin.AsString()));
    --borrowDepth;
    return result;
}

Json TableExpander::ExpandLoop(const Json& loop)
{
    const Json* key = loop.Find("$key");
    const Json* item = loop.Find("$item");
    // Comparing the count of members rejects strangers such as "$from" beside a "$for", and
    // members that occur twice.
    if (!item || loop.AsObject().size() != 2u + (key ? 1 : 0) + (loop.Find("$note") ? 1 : 0))
        throw std::runtime_error("a \"$for\" takes an \"$item\", and at most a \"$key\" and a \"$note\"");
    Json result = key ? Json(Json::Object{}) : Json(Json::Array{});
    Repeat(loop["$for"].AsString(), [&] {
        if (key) {
            std::string name = AsText(Expand(*key));
            result.AsObject().emplace_back(std::move(name), Expand(*item));
        } else {
            result.Push(Expand(*item));
        }
    });
    // Members are appended without a look at the names before them, so a "$key" that does not vary
    // with every counter is caught here.
    if (key)
        RequireUniqueNames(result);
    return result;
}

// Runs the body for each step of "name = first..last; name = first..last", the last counter running fastest.
void TableExpander::Repeat(std::string_view ranges, const std::function<void()>& body)
{
    // With no ranges left, all counters are set and the body runs once.
    if (ranges.empty())
        return body();
    const std::string_view range = ranges.substr(0, ranges.find(';'));
    const std::string_view innerRanges = ranges.substr(std::min(range.size() + 1, ranges.size()));
    const size_t equals = range.find('=');
    // Without an "=" this search starts past the end and finds nothing, so the one test below
    // covers both missing parts.
    const size_t dots = range.find("..", equals);
    if (dots == std::string_view::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not of the form \"name = first..last\"", range));
    // An inner range is worked out anew for each outer step and may use the outer counter: "i =
    // 1..3; j = 1..i" runs the body 1 + 2 + 3 = 6 times. If last is below first it does not run at
    // all.
    const int64_t first = EvaluateFormula(range.substr(equals + 1, dots - equals - 1), variables).AsInt();
    const int64_t last = EvaluateFormula(range.substr(dots + 2), variables).AsInt();

    const auto [counter, isNew] = variables.try_emplace(std::string(NumberText::Trim(range.substr(0, equals))));
    if (!isNew)
        throw std::runtime_error(fmt::format("the name \"{}\" is taken", counter->first));
    for (int64_t step = first; step <= last; ++step) {
        counter->second = step;
        Repeat(innerRanges, body);
    }
    // Frees the name, so that a later loop can use it again. The iterator is still valid, since
    // inner loops add and erase only their own entries of the map.
    variables.erase(counter);
}

} // namespace qb::tables
