#include "server/Listener.h"

#include <fmt/format.h>
#include <httplib.h>

namespace qb::local {
namespace {

constexpr size_t largestBody = 4 << 20;

// The library's default would let a second server share the port, and each would get some of the requests.
void ReuseAddressOnly(int socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

Listener::Listener(GameServer& gameServer, ConfigHost configHost, const std::string& host, int port)
    : gameServer(gameServer), configHost(std::move(configHost)), http(std::make_unique<httplib::Server>())
{
    http->set_socket_options(ReuseAddressOnly);
    http->set_tcp_nodelay(true);
    // An open connection holds one of a few threads, which a handful of idle games would use up.
    http->set_keep_alive_max_count(1);
    http->set_payload_max_length(largestBody);
    http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Answer({.method = HttpMethod::Get}, request.target, response);
    });
    // A batch calls itself a form but is none, so its body is read raw: the library refuses forms over 8 KB.
    http->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&](const char* bytes, size_t count) {
                return body.append(bytes, count).size() <= largestBody;
            };
            if (!request.is_multipart_form_data() && read(append))
                Answer({.method = HttpMethod::Post, .body = std::move(body)}, request.target, response);
            else
                response.status = 400;
        });

    const int bound = port == 0 ? http->bind_to_any_port(host) : http->bind_to_port(host, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
    address = fmt::format("http://{}:{}/", host.find(':') == std::string::npos ? host : "[" + host + "]", bound);

    thread = std::jthread([this] { http->listen_after_bind(); });
    // A stop that comes before the thread runs would be lost.
    while (!http->is_running())
        std::this_thread::yield();
}

Listener::~Listener()
{
    http->stop();
}

void Listener::Answer(HttpRequest request, std::string_view target, httplib::Response& response)
{
    const std::string_view path = target.substr(std::min(target.find_first_not_of('/'), target.size()));
    HttpResponse answer;
    try {
        if (path.starts_with(GameServer::root)) {
            const std::scoped_lock lock(gameServerInUse);
            answer = gameServer.Handle(request, path);
        } else {
            answer = configHost.Handle(request, path);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        answer = {500, "Server error"};
    }
    response.status = answer.status;
    response.set_content(answer.body, "text/plain");
}

} // namespace qb::local
