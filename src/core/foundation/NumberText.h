#pragma once

#include <fmt/format.h>

#include <charconv>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.
namespace qb::NumberText {

// Fifteen significant digits without trailing zeros: "1500", "1E-05", "1.5E+20", "Infinity", "NaN".
std::string General(double value);
// The same text, added to the end of `out`.
void AppendGeneral(fmt::memory_buffer& out, double value);

// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

// The text as std::from_chars wants it: trimmed, and without a leading "+".
std::string_view Bare(std::string_view text);

// The parsers allow white space around the number and a sign before it. They throw std::invalid_argument for
// what is no number and std::overflow_error for one that does not fit.

// Also reads "," between groups of digits, an exponent, "Infinity" and "NaN".
double ParseDouble(std::string_view text);

// Throws unless `result` stands for a number that fills the whole of `text`.
void RequireWholeNumber(std::from_chars_result result, std::string_view text);

template <std::integral T>
T ParseInteger(std::string_view text)
{
    text = Bare(text);
    T value{};
    RequireWholeNumber(std::from_chars(text.data(), text.data() + text.size(), value), text);
    return value;
}

} // namespace qb::NumberText
