/*
 * Sorts outgoing requests into three ways to an answer, and turns the answers into step results. A
 * refused request gets its answer queued at once, one for a mounted or reserved address waits to
 * be served in the process, and the rest go to a CurlTransport. All answers gather in one queue,
 * which Poll empties in the network phase or when Drain calls it. The coroutine Send waits for its
 * answer there, then yields the body or throws a StepError.
 */
#include "engine/net/Http.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/CurlTransport.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace qb::Http {
namespace {

// An answer may bring on another request, as when a queue was waiting for it.
constexpr int drainRounds = 3;

// Needs an address that has passed IsWebAddress, since it counts on the "//". What follows, say
// "shop.invalid:80/x", is cut to "shop.invalid" and matches.
bool IsReservedHost(std::string_view url)
{
    url.remove_prefix(url.find("//") + 2);
    return url.substr(0, url.find_first_of(":/?#")).ends_with(".invalid");
}

HttpResponse Refusal(std::string why)
{
    return {HttpResponse::noAnswer, std::move(why)};
}

// Routes each request to a mounted handler or to the network, and hands out the answers once a frame.
class Client {
public:
    Client()
    {
        Engine::Get().On(Phase::Network).Subscribe(scope, [this] { Poll(); });
    }

    void Mount(const Scope& owner, std::string baseAddress, Handler handler)
    {
        std::erase_if(mounts, [](const auto& mount) { return !mount->owner.IsAlive(); });
        mounts.push_back(std::make_shared<const Mounted>(owner.GetToken(), std::move(baseAddress), std::move(handler)));
    }

    Pending<HttpResponse> Send(HttpRequest request)
    {
        const Pending<HttpResponse> answer;
        const auto isValid = [](const auto& header) { return IsValidHeader(header.first, header.second); };
        // Refusals are queued like other answers, so that nothing is resolved inside this call.
        // The address is checked first because IsReservedHost depends on its form.
        if (!IsWebAddress(request.url))
            arrived.push_back({answer, Refusal("Not an http(s) address")});
        else if (!std::ranges::all_of(request.headers, isValid))
            arrived.push_back({answer, Refusal("Invalid request header")});
        else if (FindMount(request.url) || IsReservedHost(request.url))
            inProcess.push_back({answer, std::move(request)});
        else
            Network().Start(request, [this, answer](HttpResponse got) { arrived.push_back({answer, std::move(got)}); });
        return answer;
    }

    HttpRequest SpareRequest()
    {
        if (answered.empty())
            return {};
        HttpRequest request = std::move(answered.back());
        answered.pop_back();
        return request;
    }

    bool IsRequestOpen() const { return network && !network->IsIdle(); }

    bool Wait(double maxSeconds)
    {
        if (network)
            network->Wait(maxSeconds);
        return !IsRequestOpen();
    }

    void Drain(double maxSeconds)
    {
        // Given 3 seconds, each round waits for 1 at most. Poll then lets the waiting steps go on,
        // and what they send is left to the next round.
        for (int round = 0; round < drainRounds; ++round) {
            Wait(maxSeconds / drainRounds);
            Poll();
        }
    }

private:
    struct Mounted {
        Token owner;
        std::string baseAddress;
        Handler handler;
    };

    template <class Message>
    using Queue = std::vector<std::pair<Pending<HttpResponse>, Message>>;

    // Made for the first real request, so a client that serves only mounts never sets up libcurl.
    CurlTransport& Network() { return network ? *network : network.emplace(CurlTransport::Limits()); }

    // Shared, because a handler may mount another.
    std::shared_ptr<const Mounted> FindMount(std::string_view url) const
    {
        for (auto mount = mounts.rbegin(); mount != mounts.rend(); ++mount)
            if ((*mount)->owner.IsAlive() && url.starts_with((*mount)->baseAddress))
                return *mount;
        return nullptr;
    }

    HttpResponse Serve(const HttpRequest& request) const
    {
        // Looked up afresh, as the owner may have gone since Send. A reserved host without a mount
        // ends here too.
        const std::shared_ptr<const Mounted> mount = FindMount(request.url);
        if (!mount)
            return Refusal("No such host");
        // Stands unless the handler returns, since only then is it replaced.
        HttpResponse response{500};
        Guard("request handler", [&] {
            // With a base address ending in "/v1", a request for "/v1/items?id=3" hands over
            // "/items?id=3".
            response = mount->handler(request, std::string_view(request.url).substr(mount->baseAddress.size()));
        });
        return response;
    }

    void Poll()
    {
        if (network)
            network->Advance();
        // The queue is taken out whole, so a handler that sends another request adds to a fresh
        // one, served by the next Poll, and does not disturb this loop.
        Queue<HttpRequest> serving = std::exchange(inProcess, std::move(spareRequests));
        for (auto& [answer, request] : serving) {
            arrived.push_back({answer, Serve(request)});
            KeepRoom(request);
        }
        serving.clear();
        spareRequests = std::move(serving);
        // Taken only after serving, so that in-process answers go out in this same Poll. Resolving
        // happens outside the transport's callbacks, which must not start requests.
        Queue<HttpResponse> answering = std::exchange(arrived, std::move(spareResponses));
        for (auto& [answer, response] : answering)
            answer.Resolve(std::move(response));
        answering.clear();
        spareResponses = std::move(answering);
    }

    // Keeps the room of a few answered requests for SpareRequest.
    void KeepRoom(HttpRequest& request)
    {
        constexpr std::size_t kept = 4;
        if (answered.size() >= kept)
            return;
        request.url.clear();
        request.body.clear();
        answered.push_back(std::move(request));
    }

    Scope scope;
    std::vector<std::shared_ptr<const Mounted>> mounts;
    Queue<HttpRequest> inProcess;
    Queue<HttpResponse> arrived;
    // The room of the queues last handed out, kept for the next frame's.
    Queue<HttpRequest> spareRequests;
    Queue<HttpResponse> spareResponses;
    std::vector<HttpRequest> answered;
    // Declared last and so destroyed first, since the callbacks of open requests point at this
    // client's queues.
    std::optional<CurlTransport> network;
};

} // namespace

Step<std::string> Send(HttpRequest request)
{
    // Kept in the routine's own room, since it is needed only when the request fails.
    fmt::basic_memory_buffer<char, 160> address;
    // This view must not be used after the move below, so the part needed for messages is copied
    // first.
    const std::string_view url = request.url;
    address.append(url.substr(0, url.find('?')));
    const Pending<HttpResponse> answer = Global<Client>().Send(std::move(request));
    HttpResponse response = co_await answer;
    const std::string_view where(address.data(), address.size());
    // Status 0 would fail the next test too, but its message would lose the reason held in the
    // body.
    if (response.status == HttpResponse::noAnswer)
        throw StepError(fmt::format("{}: {}", where, response.body));
    // 204 / 100 is 2 and passes; 302 / 100 is 3 and fails, as the transport is not set to follow
    // redirects.
    if (response.status / 100 != 2)
        throw StepError(fmt::format("{}: HTTP status {}", where, response.status));
    co_return std::move(response.body);
}

HttpRequest SpareRequest()
{
    return Global<Client>().SpareRequest();
}

Step<std::string> Get(std::string url, HttpHeaders headers)
{
    return Send({HttpMethod::Get, std::move(url), std::move(headers)});
}

Step<std::string> Post(std::string url, std::string body, HttpHeaders headers)
{
    return Send({HttpMethod::Post, std::move(url), std::move(headers), std::move(body)});
}

void Mount(const Scope& owner, std::string baseAddress, Handler handler)
{
    Global<Client>().Mount(owner, std::move(baseAddress), std::move(handler));
}

bool IsRequestOpen()
{
    return Global<Client>().IsRequestOpen();
}

bool WaitForRequests(double maxSeconds)
{
    return Global<Client>().Wait(maxSeconds);
}

void Drain(double maxSeconds)
{
    Global<Client>().Drain(maxSeconds);
}

} // namespace qb::Http
