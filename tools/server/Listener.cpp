#include "server/Listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <array>
#include <chrono>

namespace qb::local {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t largestBody = 4 << 20;
// Enough for the games of a household and a few idle connections besides; each waits at most for its deadline.
constexpr size_t threadCount = 64;
constexpr auto writeTimeout = std::chrono::seconds(5);

int Milliseconds(Clock::duration duration)
{
    return static_cast<int>(std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(duration).count()));
}

bool Wait(int socket, short events, Clock::duration timeout)
{
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    do
        ready = poll(&watched, 1, Milliseconds(timeout));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// A connection whose reading ends at a deadline, however it trickles in. The library's own waits only for each piece,
// so a client that sends a byte now and then, or nothing at all, would hold a thread for as long as it liked.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point readDeadline) : socket_(socket), readDeadline(readDeadline) {}

    bool is_readable() const override
    {
        return buffered < filled || Wait(socket_, POLLIN, readDeadline - Clock::now());
    }
    bool is_writable() const override { return Wait(socket_, POLLOUT, writeTimeout); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (buffered == filled) {
            if (!is_readable())
                return -1;
            ssize_t received = 0;
            do
                received = recv(socket_, buffer.data(), buffer.size(), 0);
            while (received < 0 && errno == EINTR);
            if (received <= 0)
                return received;
            buffered = 0;
            filled = static_cast<size_t>(received);
        }
        const size_t count = std::min(size, filled - buffered);
        std::copy_n(buffer.data() + buffered, count, bytes);
        buffered += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        if (!is_writable())
            return -1;
        ssize_t sent = 0;
        do
            sent = send(socket_, bytes, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (get(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                        service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            ip = host.data();
            port = std::atoi(service.data());
        }
    }

    int socket_;
    Clock::time_point readDeadline;
    std::array<char, 4096> buffer{};
    size_t buffered = 0;
    size_t filled = 0;
};

// When the connection that a thread of the pool is taking up was accepted.
thread_local Clock::time_point acceptedAt;

// The library's pool, with the moment of each connection's arrival handed to the thread that takes it up.
class StampingPool final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> work) override
    {
        pool.enqueue([work = std::move(work), at = Clock::now()] {
            acceptedAt = at;
            work();
        });
    }
    void shutdown() override { pool.shutdown(); }

private:
    httplib::ThreadPool pool{threadCount};
};

// One request a connection, which must have come whole within the deadline of its arrival. The deadline runs while the
// connection waits for a thread too, so however many idle ones there are, a request waits at most that long.
class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(Clock::duration requestDeadline) : requestDeadline(requestDeadline)
    {
        new_task_queue = [] { return new StampingPool; };
    }

    // The library's queue of five would turn new connections away while a few idle ones wait to be taken.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        DeadlineStream stream(socket, acceptedAt + requestDeadline);
        bool closed = false;
        const bool answered = process_request(stream, true, closed, [](httplib::Request&) {});
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return answered;
    }

    Clock::duration requestDeadline;
};

// The library's default would let a second server share the port, and each would get some of the requests.
void ReuseAddressOnly(int socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

Listener::Listener(GameServer& gameServer, ConfigHost configHost, const std::string& host, int port,
                   std::chrono::milliseconds requestDeadline)
    : gameServer(gameServer), configHost(std::move(configHost)), http(std::make_unique<BoundedServer>(requestDeadline))
{
    http->set_socket_options(ReuseAddressOnly);
    http->set_tcp_nodelay(true);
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
    static_cast<BoundedServer&>(*http).WidenBacklog();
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
