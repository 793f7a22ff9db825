#include "core/foundation/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qb::NumberText {

void AppendGeneral(fmt::memory_buffer& out, double value)
{
    const auto append = [&out](std::string_view text) { out.append(text); };
    if (std::isnan(value))
        append("NaN");
    else if (std::isinf(value))
        append(value > 0 ? "Infinity" : "-Infinity");
    else if (value == 0)
        append("0");
    else
        fmt::format_to(fmt::appender(out), "{:.15G}", value);
}

std::string General(double value)
{
    fmt::memory_buffer out;
    AppendGeneral(out, value);
    return fmt::to_string(out);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::string_view Bare(std::string_view text)
{
    text = Trim(text);
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

void RequireWholeNumber(std::from_chars_result result, std::string_view text)
{
    if (result.ec == std::errc::invalid_argument || result.ptr != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    if (result.ec == std::errc::result_out_of_range)
        throw std::overflow_error(fmt::format("{} is out of range", text));
}

double ParseDouble(std::string_view text)
{
    std::string digits(Bare(text));
    const auto wholePartEnd = digits.begin() + std::min(digits.find_first_of(".eE"), digits.size());
    if (!digits.starts_with(','))
        digits.erase(std::remove(digits.begin(), wholePartEnd, ','), wholePartEnd);
    double value = 0;
    RequireWholeNumber(std::from_chars(digits.data(), digits.data() + digits.size(), value), digits);
    return value;
}

} // namespace qb::NumberText
