/*
 * Turns an amount into its short screen text by splitting the exponent into a thousands group,
 * which picks the suffix, and a place within that group, which moves the decimal point. The
 * ToString forms all end in Display(), which answers the special amounts first and then scales,
 * rounds and adds the suffix. Suffixes come from the table and, past its end, from
 * doubleLetterCurrency().
 */
#include "core/foundation/BigString.h"

#include "core/foundation/NumberText.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace qb::BigString {
namespace {

constexpr std::array names = {"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                              "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
                              "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
constexpr std::array multiplier_exponents = {1, 10, 100};
constexpr std::int64_t maxExponent = 3 * names.size();
constexpr int letters = 26;

double RoundToEven(double value, int decimals)
{
    if (decimals < 0 || decimals > 15)
        throw std::invalid_argument("The precision must be 2 to 15");
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string Display(BigDouble amount, int precision, std::optional<int> fixedDecimals)
{
    // Zero goes first, because its exponent is the smallest there is and would otherwise pass for
    // a fraction.
    if (amount == BigDouble::ZERO)
        return "0";
    if (amount.Exponent() < 0)
        return "0.0";
    if (std::isinf(amount.Numerator()))
        return "???";

    // 45678 is 4.5678 with exponent 4: place 1 and group 3 leave 1 decimal, so 45.678 is rounded
    // to 45.7 and shown as 45.7K.
    const int placeInGroup = static_cast<int>(amount.Exponent() % 3);
    const std::int64_t group = amount.Exponent() - placeInGroup;
    const int decimals = precision - placeInGroup;
    const double shown = RoundToEven(amount.Numerator() * multiplier_exponents[placeInGroup], decimals);
    if (group == 0)
        return NumberText::General(shown);
    return fmt::format("{:.{}f}{}", shown, fixedDecimals.value_or(decimals),
                       group < maxExponent ? names[group / 3] : doubleLetterCurrency(group));
}

} // namespace

std::string ToString(BigDouble d, int precision)
{
    return Display(d, precision, std::nullopt);
}

std::string ToString(double d, int)
{
    return ToString(BigDouble(d), 2);
}

std::string ToString2(BigDouble d, int precision, int fixedP)
{
    return Display(d, precision, fixedP);
}

std::string doubleLetterCurrency(std::int64_t exp)
{
    const std::int64_t index = (exp - maxExponent) / 3;
    std::string suffix(1, static_cast<char>('a' + index % letters));
    // Each step to the left subtracts one, because these letters have no zero digit: index 0 gives
    // Aa, and index 676 starts with rest 26, which writes A twice for AAa.
    for (std::int64_t rest = index / letters; rest >= 0; rest = rest / letters - 1)
        suffix.insert(suffix.begin(), static_cast<char>('A' + rest % letters));
    return suffix;
}

} // namespace qb::BigString
