/*
 * Moves HTTP transfers forward on the caller's thread and hands each finished one to its callback.
 * Start gives a Transfer's easy handle to the shared multi handle; Advance lets libcurl move the
 * bytes, which reach Receive, and turns each completed transfer into a response through Outcome. A
 * Transfer stays listed from Start until its completion is read, so an empty list means that
 * nothing is open.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace qb {

struct CurlTransport::Transfer {
    void Configure(const HttpRequest& request, const Limits& limits);
    // The list is released first because, once it has a line, the append returns the same head,
    // and resetting to a pointer still held would free it.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }
    HttpResponse Outcome(CURLcode result);
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);

    // Declared before the easy handle, and so freed after it, because libcurl keeps only a pointer
    // to this list.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    OnResponse onResponse;
    std::string reply;
    std::size_t replyLimit = 0;
};

void CurlTransport::Transfer::Configure(const HttpRequest& request, const Limits& limits)
{
    const auto set = [this](CURLoption option, auto value) {
        if (const CURLcode result = curl_easy_setopt(easy.get(), option, value))
            throw std::runtime_error(curl_easy_strerror(result));
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a name lookup would wait for the resolver's thread.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, limits.connectMilliseconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, limits.silenceSeconds);
    set(CURLOPT_TIMEOUT_MS, limits.totalMilliseconds);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    replyLimit = limits.replyBytes;

    // The size goes in before the body: libcurl copies the body at once, and would otherwise
    // measure it up to its first zero byte.
    if (request.method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // A large body is sent at once, rather than announced first.
        AddHeader("Expect:");
    }
    // A bare "name:" would tell libcurl to leave the header out; "name;" sends it with an empty
    // value.
    for (const auto& [name, value] : request.headers)
        AddHeader(value.empty() ? name + ";" : name + ": " + value);
    set(CURLOPT_HTTPHEADER, headers.get());
}

std::size_t CurlTransport::Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self)
{
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking less than was offered makes libcurl end the transfer with CURLE_WRITE_ERROR. A reply
    // of exactly the limit still passes.
    if (transfer.reply.size() + count > transfer.replyLimit)
        return 0;
    transfer.reply.append(bytes, count);
    return count;
}

HttpResponse CurlTransport::Transfer::Outcome(CURLcode result)
{
    if (result != CURLE_OK)
        return {HttpResponse::noAnswer, result == CURLE_WRITE_ERROR ? "Reply too large" : curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(reply)};
}

CurlTransport::CurlTransport(Limits limits) : limits(limits)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Further requests wait their turn, so that a whole set of downloads does not swamp a small server.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 4L);
}

CurlTransport::~CurlTransport()
{
    // An easy handle must leave the multi handle before it is cleaned up. Requests still open end
    // without their callbacks.
    for (const auto& transfer : transfers)
        curl_multi_remove_handle(multi, transfer->easy.get());
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlTransport::Start(const HttpRequest& request, OnResponse onResponse)
{
    // On the heap, because libcurl holds its address for Receive while the vector may move its
    // elements.
    auto transfer = std::make_unique<Transfer>();
    transfer->Configure(request, limits);
    transfer->onResponse = std::move(onResponse);
    if (const CURLMcode result = curl_multi_add_handle(multi, transfer->easy.get()))
        throw std::runtime_error(curl_multi_strerror(result));
    transfers.push_back(std::move(transfer));
}

void CurlTransport::Advance()
{
    if (IsIdle())
        return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* done = curl_multi_info_read(multi, &count)) {
        const auto found = std::ranges::find(transfers, done->easy_handle, [](auto& each) { return each->easy.get(); });
        const std::unique_ptr<Transfer> transfer = std::move(*found);
        transfers.erase(found);
        // The message is read before the handle is removed, as it does not survive the removal.
        HttpResponse response = transfer->Outcome(done->data.result);
        curl_multi_remove_handle(multi, transfer->easy.get());
        transfer->onResponse(std::move(response));
    }
}

void CurlTransport::Wait(double maxSeconds)
{
    using Clock = std::chrono::steady_clock;
    constexpr int napMilliseconds = 20;
    const auto end = Clock::now() + std::chrono::duration<double>(maxSeconds);
    // Advance runs at least once, even for a time of zero, and the last nap may overrun the end.
    for (Advance(); !IsIdle() && Clock::now() < end; Advance())
        curl_multi_poll(multi, nullptr, 0, napMilliseconds, nullptr);
}

} // namespace qb
