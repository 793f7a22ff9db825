#include "app/AppCenter.h"
#include "play/Command.h"

namespace qb::play {
namespace {

const Command ready("ready", [](Player& player, Arguments&) -> Json {
    const auto isReady = [&] {
        if (AppCenter::Instance()->IsShowingScreen()) {
            // This fails, and no harm is done, as long as nobody asks for consent.
            Command::Run(player, "tap PrivacyPanel/AllowButton");
            return false;
        }
        return AppCenter::Instance()->IsLoadOver();
    };
    if (!player.WaitUntil(isReady, 60))
        throw std::runtime_error("loading is not over after 60 s");
    return {};
});

} // namespace
} // namespace qb::play
