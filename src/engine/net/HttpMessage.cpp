/*
 * Tests addresses and headers for characters that would break a request, and cuts queries off
 * addresses.
 */
#include "engine/net/HttpMessage.h"

#include <strings.h>

#include <algorithm>

namespace qb {
namespace {

// Unsigned, so that the bytes of UTF-8 text, 0x80 and up, do not turn negative and count as
// control characters.
bool IsControl(unsigned char c)
{
    return c < ' ' || c == 0x7F;
}

bool IsOneWord(std::string_view text)
{
    return !text.empty() && std::ranges::none_of(text, [](char c) { return c == ' ' || IsControl(c); });
}

} // namespace

bool IsWebAddress(std::string_view url)
{
    // The scheme may be in any case. A slash right after it fails for want of a host.
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0)
            return IsOneWord(url) && url.find_first_of("/?#", scheme.size()) != scheme.size();
    return false;
}

bool IsValidHeader(std::string_view name, std::string_view value)
{
    return IsOneWord(name) && name.find(':') == std::string_view::npos && std::ranges::none_of(value, IsControl);
}

std::string WithoutQuery(std::string_view url)
{
    return std::string(url.substr(0, url.find('?')));
}

} // namespace qb
