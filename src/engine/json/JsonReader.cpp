/*
 * Parses JSON in one pass by recursive descent, writing into the tree that the previous read left
 * behind. Value looks at a single character and hands over to the method for that kind of value,
 * and Object and Array call Value again for their parts. All of them share one cursor and return
 * false at the first thing they do not take, which ends the attempt without going back. Read then
 * replaces the tree with what Json::Parse makes of the whole text, so an attempt that fails may
 * leave the tree half written.
 */
#include "engine/json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace qb {

// Plain JSON as the standard has it, into the values that are there already. Anything else it leaves to Json::Parse,
// whose verdict on the whole text counts: a byte order mark, a null byte, nesting deeper than Json::maxDepth, whole
// numbers beyond 64 bits and numbers that do not fit a double, as well as every fault.
struct JsonReader::Reading {
    // The next character to read. It moves forward only and stays at or before `end`, so each read
    // through it is preceded by a check against `end`, made either there or by the caller.
    const char* at;
    const char* end;

    bool Whole(Json& into)
    {
        // Value does not skip space itself, so whoever calls it does so first.
        SkipSpace();
        if (!Value(into, 0))
            return false;
        SkipSpace();
        // Something other than space after the value fails the text: "1 2" stops at the 2.
        return at == end;
    }

    void SkipSpace()
    {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
            ++at;
    }

    bool Take(char c)
    {
        SkipSpace();
        if (at == end || *at != c)
            return false;
        ++at;
        return true;
    }

    // Gives the T inside the value, keeping the one that is there along with its contents. Only a
    // change of kind, say from a number to an array, builds a new one. The callers must therefore
    // clear or trim what they get.
    template <class T>
    static T& Become(Json& into)
    {
        if (!std::holds_alternative<T>(into.value))
            into.value.emplace<T>();
        return std::get<T>(into.value);
    }

    // `depth` is the number of arrays and objects around this value, 0 for the outermost. The
    // value may be changed before its text has been checked, as with the words below, which is
    // harmless because a failure replaces the whole tree.
    bool Value(Json& into, size_t depth)
    {
        if (at == end)
            return false;
        switch (*at) {
        case '{':
            return Object(Become<Json::Object>(into), depth);
        case '[':
            return Array(Become<Json::Array>(into), depth);
        case '"':
            return String(Become<std::string>(into));
        case 't':
            into.value = true;
            return Word("true");
        case 'f':
            into.value = false;
            return Word("false");
        case 'n':
            into.value = nullptr;
            return Word("null");
        default:
            return Number(into);
        }
    }

    bool Word(std::string_view word)
    {
        // The length is compared first, so that memcmp does not run past the end. What follows the
        // word is not looked at here: in "truex" the x is refused by the caller, which expects a
        // comma, a bracket or the end.
        if (static_cast<size_t>(end - at) < word.size() || std::memcmp(at, word.data(), word.size()) != 0)
            return false;
        at += word.size();
        return true;
    }

    bool Object(Json::Object& members, size_t depth)
    {
        // The outermost container has depth 0, so exactly Json::maxDepth containers may lie inside
        // one another; the next one fails. This also bounds the recursion.
        if (depth == Json::maxDepth)
            return false;
        ++at;
        size_t count = 0;
        if (!Take('}')) {
            do {
                SkipSpace();
                if (at == end || *at != '"')
                    return false;
                // The first `count` members belong to this read, and those after them are left
                // from an earlier one. They are overwritten in turn, and new ones are added only
                // when they run out.
                if (count == members.size())
                    members.emplace_back();
                // The reference holds while the value is read, as the recursion changes what lies
                // inside this member and not `members` itself.
                Json::Member& member = members[count++];
                if (!String(member.first) || !Take(':'))
                    return false;
                SkipSpace();
                if (!Value(member.second, depth + 1))
                    return false;
            } while (Take(','));
            if (!Take('}'))
                return false;
        }
        // Drops what an earlier, longer object left: with five members before and three now, the
        // last two go. For "{}" the count is 0 and all go.
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(count), members.end());
        return true;
    }

    bool Array(Json::Array& items, size_t depth)
    {
        if (depth == Json::maxDepth)
            return false;
        ++at;
        size_t count = 0;
        if (!Take(']')) {
            do {
                // A comma must be followed by a value. In "[1,]" the bracket reaches Number, which
                // refuses it.
                SkipSpace();
                if (count == items.size())
                    items.emplace_back();
                if (!Value(items[count++], depth + 1))
                    return false;
            } while (Take(','));
            if (!Take(']'))
                return false;
        }
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(count), items.end());
        return true;
    }

    static bool Between(unsigned char byte, unsigned char lowest, unsigned char highest)
    {
        return byte >= lowest && byte <= highest;
    }

    // The length of the well-formed UTF-8 sequence at `at`, or 0.
    size_t Utf8Length() const
    {
        // Past the end this gives 0, which is in none of the ranges below, so a sequence that is
        // cut off yields 0 without a read beyond the text.
        const auto byte = [this](size_t k) { return k < static_cast<size_t>(end - at) ? uint8_t(at[k]) : 0; };
        const uint8_t lead = byte(0);
        const auto follow = [&](size_t k) { return Between(byte(k), 0x80, 0xBF); };
        // The narrower ranges for the second byte keep out what is not well-formed: after E0 and
        // F0 they rule out forms longer than needed, after ED the surrogates, and after F4 codes
        // above U+10FFFF. C0 and C1 could only start overlong forms and match no case.
        if (Between(lead, 0xC2, 0xDF))
            return follow(1) ? 2 : 0;
        if (lead == 0xE0)
            return Between(byte(1), 0xA0, 0xBF) && follow(2) ? 3 : 0;
        if (Between(lead, 0xE1, 0xEC) || Between(lead, 0xEE, 0xEF))
            return follow(1) && follow(2) ? 3 : 0;
        if (lead == 0xED)
            return Between(byte(1), 0x80, 0x9F) && follow(2) ? 3 : 0;
        if (lead == 0xF0)
            return Between(byte(1), 0x90, 0xBF) && follow(2) && follow(3) ? 4 : 0;
        if (Between(lead, 0xF1, 0xF3))
            return follow(1) && follow(2) && follow(3) ? 4 : 0;
        if (lead == 0xF4)
            return Between(byte(1), 0x80, 0x8F) && follow(2) && follow(3) ? 4 : 0;
        return 0;
    }

    // Reads four hexadecimal digits of either case: "20aC" gives 0x20AC. On failure the cursor and
    // `code` are left midway, so neither may be used.
    bool Hex4(uint32_t& code)
    {
        if (end - at < 4)
            return false;
        code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = *at++;
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return false;
            code = code * 16 + static_cast<uint32_t>(digit);
        }
        return true;
    }

    // The code must be at most 0x10FFFF and no surrogate, which Escape sees to. For 0x20AC the
    // third branch writes E2 (0xE0 | 2), 82 (0x80 | 2) and AC (0x80 | 0x2C).
    static void AppendUtf8(std::string& text, uint32_t code)
    {
        if (code < 0x80) {
            text.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (code >> 6)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            text.push_back(static_cast<char>(0xE0 | (code >> 12)));
            text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xF0 | (code >> 18)));
            text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    bool Escape(std::string& text)
    {
        if (at == end)
            return false;
        const char c = *at++;
        // The two texts go by the same index: 'n' is at 5 in `from`, and `to[5]` is the line feed.
        // They must be changed together.
        static constexpr std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        if (const size_t k = from.find(c); k != std::string_view::npos && c != '\0') {
            text.push_back(to[k]);
            return true;
        }
        uint32_t code = 0;
        // The second half of a surrogate pair cannot come first, so it is refused here; a first
        // half must be followed at once by an escaped second one.
        if (c != 'u' || !Hex4(code) || Between16(code, 0xDC00, 0xDFFF))
            return false;
        if (Between16(code, 0xD800, 0xDBFF)) {
            uint32_t low = 0;
            if (end - at < 2 || at[0] != '\\' || at[1] != 'u')
                return false;
            at += 2;
            if (!Hex4(low) || !Between16(low, 0xDC00, 0xDFFF))
                return false;
            // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200, which
            // is 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(text, code);
        return true;
    }

    static bool Between16(uint32_t code, uint32_t lowest, uint32_t highest)
    {
        return code >= lowest && code <= highest;
    }

    // The cursor must be on the opening quote, which is skipped unchecked. Both names and values
    // are read here.
    bool String(std::string& text)
    {
        ++at;
        text.clear();
        while (true) {
            // Plain ASCII is gathered into a run and appended in one go; the loop stops at
            // whatever needs a closer look.
            const char* run = at;
            while (at != end && *at != '"' && *at != '\\' && uint8_t(*at) >= 0x20 && uint8_t(*at) < 0x80)
                ++at;
            text.append(run, at);
            if (at == end || uint8_t(*at) < 0x20)
                return false;
            if (*at == '"') {
                ++at;
                return true;
            }
            if (*at == '\\') {
                ++at;
                if (!Escape(text))
                    return false;
                continue;
            }
            // Only bytes from 0x80 up get here, as the end, controls, quotes and backslashes are
            // dealt with above.
            const size_t length = Utf8Length();
            if (length == 0)
                return false;
            text.append(at, length);
            at += length;
        }
    }

    bool Digits()
    {
        const char* first = at;
        while (at != end && *at >= '0' && *at <= '9')
            ++at;
        return at != first;
    }

    bool Number(Json& into)
    {
        const char* first = at;
        if (at != end && *at == '-')
            ++at;
        if (at == end || *at < '0' || *at > '9')
            return false;
        // A leading zero stands alone. For "01" this reads 0 and leaves the 1, which the caller
        // then refuses.
        if (*at == '0')
            ++at;
        else
            Digits();
        // The spelling decides the type, not the value: "100" becomes an int64_t, "1e2" a double.
        bool whole = true;
        if (at != end && *at == '.') {
            ++at;
            whole = false;
            if (!Digits())
                return false;
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            whole = false;
            if (at != end && (*at == '+' || *at == '-'))
                ++at;
            if (!Digits())
                return false;
        }
        if (whole) {
            int64_t number = 0;
            const auto [last, error] = std::from_chars(first, at, number);
            // 9223372036854775808 is one too many for int64_t, so it fails here and goes to
            // Json::Parse.
            if (error != std::errc() || last != at)
                return false;
            into.value = number;
            return true;
        }
        double number = 0;
        // The checks above matter, since from_chars by itself would also accept spellings such as
        // "inf" and "nan".
        const auto [last, error] = std::from_chars(first, at, number);
        if (error != std::errc() || last != at || !std::isfinite(number))
            return false;
        into.value = number;
        return true;
    }
};

Json& JsonReader::Read(std::string_view text)
{
    Reading reading{text.data(), text.data() + text.size()};
    // If Json::Parse throws, `root` keeps what the attempt left in it, and the next Read writes
    // over that.
    if (!reading.Whole(root))
        root = Json::Parse(text);
    return root;
}

} // namespace qb
