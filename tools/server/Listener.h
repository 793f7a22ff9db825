#pragma once

#include "local/server/ConfigHost.h"
#include "local/server/GameServer.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace qb::local {

// Serves a game server and a config host at one HTTP address, on threads of its own, for as long as it lives. Each
// connection carries one request, which must have arrived whole within `requestDeadline`; otherwise the connection is
// closed unanswered, so that slow or idle clients cannot keep the threads from the rest.
class Listener {
public:
    static constexpr std::chrono::milliseconds defaultRequestDeadline{5000};

    // Port 0 takes any free one. Throws when the address cannot be bound.
    Listener(GameServer& gameServer, ConfigHost configHost, const std::string& host, int port,
             std::chrono::milliseconds requestDeadline = defaultRequestDeadline);
    ~Listener();

    // What the two host settings must hold.
    const std::string& Address() const { return address; }

private:
    void Answer(HttpRequest request, std::string_view target, httplib::Response& response);

    GameServer& gameServer;
    std::mutex gameServerInUse;
    const ConfigHost configHost;
    std::string address;
    std::unique_ptr<httplib::Server> http;
    std::jthread thread;
};

} // namespace qb::local
