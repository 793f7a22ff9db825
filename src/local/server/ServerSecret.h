#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qb::local {

// The secret with which the account service signs the session keys that it mints, and the game server checks them.
// It is made at random the first time a server starts on a data folder and kept there, readable by its owner alone;
// every server on that folder shares it. The game never ships it and never sees it.
//
// A file that cannot be the secret is set aside and a new secret made: the keys of the old one are then refused, and
// each game, refused, asks the account service for a new key.
class ServerSecret {
public:
    static constexpr std::string_view fileName = "server.secret";

    // Throws when the folder cannot hold the file.
    static std::string In(const std::filesystem::path& folder);
};

} // namespace qb::local
