#pragma once

#include "engine/core/Lifetime.h"
#include "local/server/ConfigHost.h"
#include "local/server/GameServer.h"

namespace qb::local {

// The game server and the config host inside the game's own process, on the engine's clock. For as long as it lives
// it answers at the built-in addresses, which the game uses when its settings name no hosts.
class BuiltInServer {
public:
    BuiltInServer();
    BuiltInServer(const BuiltInServer&) = delete;

    // "server.db" in the data folder is opened on first use, so a game with a real host never makes one.
    GameServer& Server();
    // What the game server answers at its built-in address. A server in trouble answers 500 and is opened anew.
    HttpResponse Answer(const HttpRequest& request, std::string_view path);

private:
    std::optional<GameServer> server;
    ConfigHost configHost;
    Scope mounts;
};

} // namespace qb::local
