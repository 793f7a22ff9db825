#pragma once

#include <string>
#include <string_view>

namespace qb::local {

// What shows the account service that this device is the one on which a player was registered: the service gives the
// player's session keys to the holder alone. Kept beside the device's identity, and never logged or shown. Where the
// device has none for the player, one is made at random and written to the disk before it can be sent.
std::string DeviceCredential(std::string_view playerId);

} // namespace qb::local
