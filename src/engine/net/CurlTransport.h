#pragma once

#include "engine/net/HttpMessage.h"

#include <functional>
#include <memory>
#include <vector>

namespace qb {

// Carries requests over the real network with libcurl's multi interface. It starts no thread of ours and makes
// progress only inside its own calls.
class CurlTransport {
public:
    using OnResponse = std::function<void(HttpResponse)>;

    struct Limits {
        long connectMilliseconds = 5'000;
        // A request gives up when nothing has moved for this long.
        long silenceSeconds = 10;
        long totalMilliseconds = 60'000;
        std::size_t replyBytes = 16 << 20;
    };

    explicit CurlTransport(Limits limits);
    CurlTransport(const CurlTransport&) = delete;
    ~CurlTransport();

    // `onResponse` is called from inside Advance() or Wait(), and must not call back into the transport.
    void Start(const HttpRequest& request, OnResponse onResponse);
    // Does what can be done without waiting.
    void Advance();
    // Advances until no request is open or the time is up.
    void Wait(double maxSeconds);
    bool IsIdle() const { return transfers.empty(); }

private:
    struct Transfer;

    const Limits limits;
    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace qb
