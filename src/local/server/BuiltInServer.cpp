/*
 * Answers requests to the built-in addresses inside the process. Game requests go through Answer,
 * which makes the server on demand and drops it after an exception; config requests go straight to
 * `configHost` and are untouched by that.
 */
#include "local/server/BuiltInServer.h"

#include "core/foundation/GameTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "local/server/ServerSecret.h"

namespace qb::local {

BuiltInServer::BuiltInServer() : configHost(Engine::Get().Options().assetFolder / "cache")
{
    // Both handlers capture `this`, so the object must stay where it is while `mounts` lives. As
    // the last member, `mounts` is destroyed first, before the servers that the handlers use.
    Http::Mount(mounts, std::string(Settings::builtInGameHost),
                [this](const HttpRequest& request, std::string_view path) { return Answer(request, path); });
    Http::Mount(mounts, std::string(Settings::builtInConfigHost),
                [this](const HttpRequest& request, std::string_view path) { return configHost.Handle(request, path); });
}

// The reference holds only until Answer drops the server after a failure, so ask again for each
// use.
GameServer& BuiltInServer::Server()
{
    if (!server) {
        const std::filesystem::path& folder = Engine::Get().Options().dataFolder;
        server.emplace(folder / ServerStore::fileName, Settings::Get(), ServerSecret::In(folder), GameTime::Now);
        if (const std::filesystem::path& damaged = server->Store().SetAsideAs(); !damaged.empty())
            Log::Error("The built-in server's file was damaged, and is kept as {}", damaged.string());
    }
    return *server;
}

HttpResponse BuiltInServer::Answer(const HttpRequest& request, std::string_view path)
{
    try {
        return Server().Handle(request, path);
    } catch (const std::exception& error) {
        // To the game this is a server in trouble. The next request opens the file anew.
        Log::Warning("The built-in server failed: {}", error.what());
        server.reset();
        return {500, "Server error"};
    }
}

} // namespace qb::local
