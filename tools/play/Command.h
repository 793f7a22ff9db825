#pragma once

#include "engine/json/Json.h"
#include "play/Player.h"

#include <optional>

namespace qb::play {

// The words of a command after its name, taken from the left. A word in double quotes may hold blanks, and keeps its
// quotes. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    bool IsEmpty();
    bool NextIsNumber();

    std::string Word();
    double Number();
    double NumberOr(double absent) { return IsEmpty() ? absent : Number(); }
    // Two numbers, in pixels from the top left, as the engine's point.
    Vec2 Point();
    // All that is left, without quotes around it.
    std::string Rest();

private:
    std::string_view rest;
};

// Registers a command as the program starts. Its action answers the members of the reply, or null, and fails by
// throwing.
class Command {
public:
    using Action = Json (*)(Player& player, Arguments& arguments);

    Command(std::string_view name, Action action);

    // Carries out one line, and answers {"ok": true, ...} or {"ok": false, "error": ...}.
    static Json Run(Player& player, std::string_view line);
    // Blank lines and those that begin with '#' are no commands.
    static bool IsComment(std::string_view line);
};

} // namespace qb::play
