/*
 * Makes the digest that a batch carries and converts text to and from percent-encoding. Signature
 * and Sign build the covered text with one shared helper, so their digests agree for the same
 * batch and salt.
 */
#include "core/data/ServerProtocol.h"

#include "core/foundation/Crypto.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>

namespace qb {
namespace {

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// The byte that a "%XX" at the start of the text stands for.
std::optional<char> LeadingEscape(std::string_view text)
{
    if (text.size() < 3 || text[0] != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Parsing must use up both digits; "%4G" stops after the 4 and is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

// What the digest of a batch covers, into the room of `text`.
void WriteSignedText(const QueueRequest& request, std::string_view salt, std::string& text)
{
    text.clear();
    // The order of the parts is fixed, and changing it changes every digest. `sig` itself is left
    // out.
    fmt::format_to(std::back_inserter(text), "{}{}{}{}", request.ts, request.iq, request.session, salt);
    for (const QueueRequestItem& item : request.data)
        text += item.data;
}

} // namespace

std::string QueueRequest::Signature(std::string_view salt) const
{
    std::string signedText;
    WriteSignedText(*this, salt, signedText);
    return Crypto::GetMd5Hash(signedText);
}

// Call this after the other fields are set, since a later change to them leaves `sig` out of date.
void QueueRequest::Sign(std::string_view salt, std::string& signedText)
{
    WriteSignedText(*this, salt, signedText);
    Crypto::GetMd5Hash(signedText, sig);
}

std::string EscapeDataString(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string UnescapeDataString(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const std::optional<char> escape = LeadingEscape(text);
        // An escape uses up three characters, anything else one, so "%41+%" becomes "A+%".
        plain += escape.value_or(text.front());
        text.remove_prefix(escape ? 3 : 1);
    }
    return plain;
}

} // namespace qb
