/*
 * Turns a line of text into a call of a registered action, and its outcome into a JSON reply.
 * Command objects enter their actions in a shared table, and Run looks up the first word there and
 * hands over an Arguments that the action consumes from the left. Failures travel as exceptions up
 * to Run, which answers them as errors.
 */
#include "play/Command.h"

#include "engine/core/Engine.h"

#include <charconv>
#include <cmath>
#include <map>

namespace qb::play {
namespace {

constexpr std::string_view blanks = " \t\r";

// The map lives inside the function because commands register from other source files during
// static initialisation, whose order between files is not fixed. It is thus built on first use.
auto& Commands()
{
    static std::map<std::string, Command::Action, std::less<>> commands;
    return commands;
}

// The number must fill the word: "12px" gives nothing, nor do "inf" and "nan".
std::optional<double> ParseNumber(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

bool Arguments::IsEmpty()
{
    // Skips leading blanks for good, which Word and Rest build on. With blanks alone the search
    // finds nothing, and the minimum keeps the cut within the text.
    rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size()));
    return rest.empty();
}

bool Arguments::NextIsNumber()
{
    // Reads from a copy, so the word is still there for the next call.
    return !IsEmpty() && ParseNumber(Arguments(rest).Word());
}

std::string Arguments::Word()
{
    if (IsEmpty())
        throw std::invalid_argument("an argument is missing");
    std::size_t length = std::min(rest.find_first_of(blanks), rest.size());
    if (rest.front() == '"') {
        // If no quote closes the word, find returns npos, and adding 1 wraps it round to 0.
        length = rest.find('"', 1) + 1;
        if (length == 0)
            throw std::invalid_argument("a quote is not closed");
    }
    return std::string(std::exchange(rest, rest.substr(length)).substr(0, length));
}

double Arguments::Number()
{
    const std::string word = Word();
    if (const auto number = ParseNumber(word))
        return *number;
    throw std::invalid_argument("not a number: " + word);
}

Vec2 Arguments::Point()
{
    const double x = Number();
    const double y = Number();
    // The engine counts y from the bottom: on a screen 960 high, "270 300" becomes (270, 660).
    return {x, Engine::Get().screenSize.Get().y - y};
}

std::string Arguments::Rest()
{
    if (IsEmpty())
        return {};
    std::string_view text = std::exchange(rest, {});
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    // At least two characters, so that a lone quote is not taken for both ends.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

Command::Command(std::string_view name, Action action)
{
    // A name that is already taken keeps its first action.
    Commands().emplace(name, action);
}

Json Command::Run(Player& player, std::string_view line)
{
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = Commands().find(name);
        if (command == Commands().end())
            throw std::invalid_argument("unknown command: " + name);

        Json reply = Json::Object{{"ok", true}};
        if (const Json members = command->second(player, arguments); members.IsObject())
            for (const auto& [member, value] : members.AsObject())
                reply.Set(member, value);
        // Only the action knows how many words it takes, so leftovers are looked for after it has
        // run.
        if (!arguments.IsEmpty())
            throw std::invalid_argument("too many arguments: " + arguments.Rest());
        return reply;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

bool Command::IsComment(std::string_view line)
{
    const auto first = line.find_first_not_of(blanks);
    return first == line.npos || line[first] == '#';
}

} // namespace qb::play
