#pragma once

#include "core/data/ServerProtocol.h"
#include "core/foundation/Settings.h"
#include "engine/net/HttpMessage.h"
#include "local/SessionKey.h"
#include "local/server/ServerStore.h"

#include <functional>

namespace qb::local {

// The game server: it turns a session key into a session, and answers signed batches of actions from its store. It
// is the account service as well, which mints those keys for the device registered as the player's, and signs them
// with `keySecret`, the server's own. It knows nothing of sockets or of the engine, so the game can call it in-process
// and a program can serve it over HTTP. It takes one request at a time.
class GameServer {
public:
    using UtcClock = std::function<DateTime()>;

    // Every path of the game server begins with this.
    static constexpr std::string_view root = "aes/";

    GameServer(const std::filesystem::path& storeFile, Settings settings, std::string keySecret, UtcClock clock);

    // `path` is what follows the host's "/", the query included. Throws when the store fails, having changed nothing.
    HttpResponse Handle(const HttpRequest& request, std::string_view path);

    ServerStore& Store() { return store; }

private:
    KeyResult MintKey(std::string_view body);
    LoginResult Login(std::string_view query);
    QueueResult RunBatch(std::string_view body);
    QueueResultItem Answer(std::string_view player, const QueueRequestItem& item);
    Json Run(std::string_view player, const QueueRequestItem& item);
    void SetNotice(std::string_view player, std::string_view form);

    std::optional<std::string> Decipher(std::string_view text) const;
    HttpResponse Encipher(std::string_view text) const;
    int64_t NowMilliseconds() const;

    ServerStore store;
    const Settings settings;
    const std::string keySecret;
    const UtcClock clock;
};

} // namespace qb::local
