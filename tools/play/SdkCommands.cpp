/*
 * Takes an operation's name and then one more word, and hands both to LocalSdk's Script.
 */
#include "local/sdk/LocalSdk.h"
#include "play/Command.h"

namespace qb::play {
namespace {

const Command sdk("sdk", [](Player&, Arguments& arguments) -> Json {
    const std::string operation = arguments.Word();
    Global<local::LocalSdk>().Script(operation, arguments.Word());
    return {};
});

} // namespace
} // namespace qb::play
