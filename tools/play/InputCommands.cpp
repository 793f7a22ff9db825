/*
 * Registers the commands for waiting, touch gestures, the back key, typing and leaving the game,
 * each of which reads its arguments and passes them to the player.
 */
#include "play/Command.h"

namespace qb::play {
namespace {

const Command wait("wait", [](Player& player, Arguments& arguments) -> Json {
    player.Wait(arguments.Number());
    return {};
});

const Command drag("drag", [](Player& player, Arguments& arguments) -> Json {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed.
    const Vec2 from = arguments.Point();
    player.Drag(from, arguments.Point());
    return {};
});

const Command pinch("pinch", [](Player& player, Arguments& arguments) -> Json {
    const double factor = arguments.Number();
    if (factor <= 0)
        throw std::invalid_argument("the factor must be above 0");
    player.Pinch(static_cast<float>(factor));
    return {};
});

const Command back("back", [](Player& player, Arguments&) -> Json {
    player.Back();
    return {};
});

const Command type("type", [](Player& player, Arguments& arguments) -> Json {
    // Takes the whole remainder, so blanks inside the text survive.
    player.Type(arguments.Rest());
    return {};
});

const Command away("away", [](Player& player, Arguments& arguments) -> Json {
    player.Away(arguments.Number());
    return {};
});

} // namespace
} // namespace qb::play
