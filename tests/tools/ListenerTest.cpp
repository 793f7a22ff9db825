#include "server/Listener.h"

#include "core/foundation/Settings.h"
#include "engine/core/Engine.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace qb::local {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A client that speaks as slowly as it likes.
class Connection {
public:
    explicit Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
        const timeval wait{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(socket_); }

    bool Send(std::string_view text) { return send(socket_, text.data(), text.size(), MSG_NOSIGNAL) > 0; }

    // Everything until the server closes.
    std::string Answer()
    {
        std::string answer;
        std::array<char, 4096> bytes{};
        for (ssize_t count; (count = recv(socket_, bytes.data(), bytes.size(), 0)) > 0;)
            answer.append(bytes.data(), static_cast<size_t>(count));
        return answer;
    }

private:
    int socket_;
};

class ListenerTest : public testing::Test {
protected:
    int Port() const { return std::stoi(listener->Address().substr(listener->Address().rfind(':') + 1)); }

    template <class... Deadline>
    void Listen(Deadline... deadline)
    {
        listener.emplace(server, ConfigHost(EngineOptions::FolderBesideProgram("assets") / "cache"), "127.0.0.1", 0,
                         deadline...);
    }

    // How long a request takes to be answered, from its connection on, while `idleCount` others have sent nothing.
    Clock::duration TimeToAnswerBehind(int idleCount)
    {
        std::vector<std::unique_ptr<Connection>> idle;
        for (int count = 0; count < idleCount; ++count)
            idle.push_back(std::make_unique<Connection>(Port()));
        std::this_thread::sleep_for(100ms);

        const Clock::time_point start = Clock::now();
        Connection connection(Port());
        connection.Send(request);
        EXPECT_THAT(connection.Answer(), testing::StartsWith("HTTP/1.1 200"));
        return Clock::now() - start;
    }

    static constexpr std::string_view request = "GET /Config_1/version.json HTTP/1.1\r\nHost: here\r\n\r\n";

    GameServer server{":memory:", Settings::Read("assets/settings.json"), "secret",
                      [] { return DateTime::FromUnixSeconds(1'900'000'000); }};
    std::optional<Listener> listener;
};

TEST_F(ListenerTest, IdleConnectionsDoNotKeepARequestWaiting)
{
    Listen();
    EXPECT_LT(TimeToAnswerBehind(60), 1s);
}

TEST_F(ListenerTest, HoweverManyConnectionsAreIdleARequestWaitsAtMostTheDeadline)
{
    // More than there are threads: those that wait for one are not given the whole deadline afresh when they get it.
    Listen(1s);
    EXPECT_LT(TimeToAnswerBehind(200), 1800ms);
}

TEST_F(ListenerTest, AConnectionThatTricklesIsClosedAtItsDeadline)
{
    Listen(500ms);
    Connection trickling(Port());
    const Clock::time_point start = Clock::now();
    // A byte every tenth of a second never lets the wait for the next one run out.
    for (const char byte : request.substr(0, 20)) {
        if (!trickling.Send(std::string(1, byte)))
            break;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(trickling.Answer(), "");
    EXPECT_LT(Clock::now() - start, 1500ms);

    Connection prompt(Port());
    prompt.Send(request);
    EXPECT_THAT(prompt.Answer(), testing::StartsWith("HTTP/1.1 200"));
}

} // namespace
} // namespace qb::local
