/*
 * Does arithmetic, comparison and text conversion on amounts held as a numerator and a power of
 * ten. The operators work on the two parts separately, then lean on create or CreateWide to bring
 * the numerator back to a size from 1 up to 10 and to turn exponents out of range into zero or an
 * infinity. Comparison and addition look at exponents first, so they depend on that form.
 */
#include "core/foundation/BigDouble.h"

#include "core/foundation/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qb {
namespace {

constexpr double SQRT_10 = 3.16227766016838;
constexpr int maxDecimals = 15;

// Sums of exponents are worked out in this type, since those of zero and the infinities leave no room in 64 bits.
using WideExponent = __int128;

double PowerOfTen(WideExponent exponent)
{
    return std::pow(10.0, static_cast<double>(exponent));
}

// What lies beyond the range of exponents becomes an infinity or zero.
BigDouble Saturated(double numerator, WideExponent exponent)
{
    if (exponent >= BigDouble::PositiveInfinity.Exponent()) {
        if (std::isnan(numerator))
            return {numerator, BigDouble::PositiveInfinity.Exponent()};
        return numerator > 0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
    }
    if (exponent <= BigDouble::ZERO.Exponent())
        return BigDouble::ZERO;
    return {numerator, static_cast<std::int64_t>(exponent)};
}

BigDouble CreateWide(double numerator, WideExponent exponent)
{
    const BigDouble scaled(numerator);
    // The exponent that comes with zero or an infinity is a marker, so nothing may be added to it.
    if (numerator == 0 || std::isinf(numerator))
        return scaled;
    return Saturated(scaled.Numerator(), exponent + scaled.Exponent());
}

double RoundAwayFromZero(double value, std::int64_t decimals)
{
    if (decimals < 0 || decimals > maxDecimals)
        throw std::invalid_argument("Only 0 to 15 decimals can be kept");
    const double scale = PowerOfTen(decimals);
    return std::round(value * scale) / scale;
}

template <typename Integer>
Integer NearestInteger(float value)
{
    // Halves go to the even neighbour by default, 2.5 to 2. The upper bound is the negated minimum
    // because a double cannot hold the 64-bit maximum; NaN fails the test and throws too.
    const double rounded = std::nearbyint(static_cast<double>(value));
    const auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    if (!(rounded >= lowest && rounded < -lowest))
        throw std::overflow_error("The amount does not fit an integer");
    return static_cast<Integer>(rounded);
}

} // namespace

BigDouble BigDouble::create(double numerator, std::int64_t exponent)
{
    // Zero and the infinities must not reach normalize, whose loops would never end on them.
    if (numerator == 0)
        return ZERO;
    if (std::isinf(numerator))
        return numerator > 0 ? PositiveInfinity : NegativeInfinity;
    return normalize(numerator, exponent);
}

// One decimal place at a time, and times 0.1 rather than by 10: equality sees the very bits that this leaves.
BigDouble BigDouble::normalize(double numerator, std::int64_t exponent)
{
    int shift = 0;
    for (; std::abs(numerator) < 1; --shift)
        numerator *= 10;
    for (; std::abs(numerator) >= 10; ++shift)
        numerator *= 0.1;
    return Saturated(numerator, WideExponent{exponent} + shift);
}

BigDouble BigDouble::Parse(std::string_view scientific)
{
    const std::size_t mark = scientific.find('E');
    // Without a capital E after the first character, the whole text is read as a plain number.
    if (mark == std::string_view::npos || mark == 0)
        return NumberText::ParseDouble(scientific);
    return create(NumberText::ParseDouble(scientific.substr(0, mark)),
                  NumberText::ParseInteger<std::int64_t>(scientific.substr(mark + 1)));
}

std::string BigDouble::ToString(int startingExponent) const
{
    std::string text;
    WriteTo(text, startingExponent);
    return text;
}

void BigDouble::WriteTo(std::string& text, int startingExponent) const
{
    fmt::memory_buffer out;
    if (*this == ZERO) {
        out.push_back('0');
    } else if (exponent > -std::int64_t{startingExponent} && exponent < startingExponent) {
        NumberText::AppendGeneral(out, Expanded());
    } else {
        NumberText::AppendGeneral(out, numerator);
        fmt::format_to(fmt::appender(out), "E{:+}", exponent);
    }
    text.assign(out.data(), out.size());
}

double BigDouble::Expanded() const
{
    return numerator * PowerOfTen(exponent);
}

BigDouble BigDouble::PlusLeftBigger(BigDouble bigger, BigDouble smaller)
{
    if (smaller == ZERO)
        return bigger;
    // Brings the smaller number to the bigger one's exponent: 3E+3 plus 5E+2 is 3 + 5 * 0.1, or
    // 3.5E+3. "Bigger" refers to the exponent, not the value.
    const double scale = PowerOfTen(WideExponent{smaller.exponent} - bigger.exponent);
    return create(smaller.numerator * scale + bigger.numerator, bigger.exponent);
}

BigDouble operator+(BigDouble a, BigDouble b)
{
    return a.exponent >= b.exponent ? BigDouble::PlusLeftBigger(a, b) : BigDouble::PlusLeftBigger(b, a);
}

BigDouble operator*(BigDouble a, BigDouble b)
{
    return CreateWide(a.numerator * b.numerator, WideExponent{a.exponent} + b.exponent);
}

BigDouble operator/(BigDouble a, BigDouble b)
{
    if (b == BigDouble::ZERO)
        return a.numerator >= 0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
    return CreateWide(a.numerator / b.numerator, WideExponent{a.exponent} - b.exponent);
}

bool operator>(BigDouble a, BigDouble b)
{
    if (a.exponent == b.exponent)
        return a.numerator > b.numerator;
    // The higher exponent wins only if its number is positive: 2E+1 exceeds -5E+3 because the
    // latter is negative.
    return a.exponent > b.exponent ? a.numerator > 0 : b.numerator < 0;
}

BigDouble BigDouble::Floor(int precision) const
{
    if (*this == ZERO)
        return ZERO;
    // Keeps at most `precision` decimals of the numerator, and none below the units: 1.29E+1 is
    // cut at 12, not 12.9.
    const double scale = PowerOfTen(std::min<std::int64_t>(exponent, precision));
    const double floored = std::floor(numerator * scale);
    return floored == 0 ? ZERO : BigDouble(floored / scale, exponent);
}

BigDouble BigDouble::Round(int precision) const
{
    // Decimals count in the numerator, so 1.256E+3 at 2 gives 1.26E+3. create is needed as 9.96 at
    // 1 rounds up to 10.
    return create(RoundAwayFromZero(numerator, precision), exponent);
}

BigDouble BigDouble::RoundSmall(int expToRound) const
{
    // Keeping as many decimals as the exponent rounds to whole units: 1.26E+1 becomes 13.
    return exponent > expToRound ? *this : create(RoundAwayFromZero(numerator, exponent), exponent);
}

float BigDouble::ToFloat() const
{
    const double value = (*this < MaxFloat ? *this : MaxFloat).Expanded();
    using Limits = std::numeric_limits<float>;
    // Casting a double below the float range is undefined, hence the explicit infinity; large
    // positive values were already capped.
    return value < Limits::lowest() ? -Limits::infinity() : static_cast<float>(value);
}

double BigDouble::ToDouble() const
{
    return (*this < MaxDouble ? *this : MaxDouble).Expanded();
}

std::int32_t BigDouble::ToInt() const
{
    // Passing through a float means whole numbers beyond 16777216 may shift to a neighbour.
    return NearestInteger<std::int32_t>(ToFloat());
}

std::int64_t BigDouble::ToLong() const
{
    return NearestInteger<std::int64_t>(ToFloat());
}

BigDouble BigDouble::Pow(double exp) const
{
    if (numerator == 0 || !std::isfinite(numerator) || !std::isfinite(exp))
        return std::pow(Expanded(), exp);
    constexpr double beyondEveryExponent = 0x1p64;
    // The clamp keeps the later cast within 128 bits, while 2^64 still lies far enough out to
    // saturate.
    const double power = std::clamp(static_cast<double>(exponent) * exp, -beyondEveryExponent, beyondEveryExponent);
    // The exponent must stay whole, so its fraction moves into the numerator: 4E+3 to the power
    // 0.5 has power 1.5, giving 2 * 3.162 with exponent 1, about 63.2.
    const double fraction = std::fmod(power, 1.0);
    const double mantissa = std::pow(numerator, exp) * std::pow(10.0, fraction);
    if (std::isinf(mantissa)) {
        // Halving the power until the numerator fits a double, then squaring, gets past the
        // overflow: 2 to the 2000th is worked out as the square of 2 to the 1000th.
        const BigDouble root = Pow(exp / 2);
        return root * root;
    }
    return CreateWide(mantissa, static_cast<WideExponent>(power - fraction));
}

BigDouble BigDouble::Sqrt() const
{
    if (exponent % 2 == 0)
        return create(std::sqrt(numerator), exponent / 2);
    // An odd exponent lends one ten to the root: 4E+3 gives 2 * 3.162 with exponent 1.
    return create(std::sqrt(numerator) * SQRT_10, (exponent - 1) / 2);
}

} // namespace qb
