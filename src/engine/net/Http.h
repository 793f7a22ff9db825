#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/reactive/Step.h"

#include <functional>

// The HTTP client. A request leaves when its step is started, never blocks, and is answered on the main thread in a
// later frame. The step yields the body of a 2xx answer. Anything else fails it, with a message that holds no query:
// another status, a time-out, a bad certificate, an oversized reply, an address that is not http(s), a broken header.
namespace qb::Http {

Step<std::string> Send(HttpRequest request);
// The room of a request that has been answered, for a caller who sends the same kind again and again: its address and
// body are empty, its headers as they were, so that the same ones given again cost nothing. Set all three.
HttpRequest SpareRequest();
Step<std::string> Get(std::string url, HttpHeaders headers = {});
Step<std::string> Post(std::string url, std::string body, HttpHeaders headers = {});

// Answers in place of a server. `path` is what follows the base address, the query included.
using Handler = std::function<HttpResponse(const HttpRequest& request, std::string_view path)>;

// While `owner` lives, requests whose address begins with `baseAddress` stay in the process and are answered by
// `handler` in the next frame. Of several that fit, the one mounted last answers. An address under
// ".invalid" that nobody has mounted fails without touching the network.
void Mount(const Scope& owner, std::string baseAddress, Handler handler);

// For hosts: whether a request is out on the real network.
bool IsRequestOpen();
// For hosts: blocks until no real request is open or the time is up, and answers which. The steps hear of it in the
// next frame.
bool WaitForRequests(double maxSeconds);
// Sees the open requests through without any frame, as when the app pauses or quits, for `maxSeconds` at most.
void Drain(double maxSeconds);

} // namespace qb::Http
