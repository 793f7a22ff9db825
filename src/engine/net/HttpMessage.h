#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qb {

using HttpHeaders = std::map<std::string, std::string>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
};

struct HttpResponse {
    // The status of a request that got no answer; the body then says why.
    static constexpr int noAnswer = 0;

    int status = 200;
    std::string body;
};

// An http or https address with a host, and free of blanks and control characters.
bool IsWebAddress(std::string_view url);
// A header that cannot break out of its line.
bool IsValidHeader(std::string_view name, std::string_view value);
// The address up to its "?". Queries carry session keys, so only this form may be logged or shown.
std::string WithoutQuery(std::string_view url);

} // namespace qb
