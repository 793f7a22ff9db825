#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace qb {

template <typename T>
class Reactive;

// An amount of gold: numerator × 10^exponent, which outgrows any double. The numerator's magnitude lies in [1, 10).
// Zero carries the smallest exponent and the infinities the largest, so that amounts rank by sign and exponent first.
// Any ordinary number converts to it implicitly.
class BigDouble {
public:
    static const BigDouble ZERO;
    static const BigDouble PositiveInfinity;
    static const BigDouble NegativeInfinity;
    static const BigDouble MaxFloat;
    static const BigDouble MaxDouble;

    constexpr BigDouble() = default;
    BigDouble(double value) : BigDouble(create(value, 0)) {}
    // Stores both as they are; create() is the form that normalises.
    constexpr BigDouble(double numerator, std::int64_t exponent) : numerator(numerator), exponent(exponent) {}
    static BigDouble create(double numerator, std::int64_t exponent);

    // Reads what ToString() writes. Throws std::invalid_argument or std::overflow_error.
    static BigDouble Parse(std::string_view scientific);
    // The text that saves hold. From `startingExponent` on, the numerator and the exponent are written apart.
    std::string ToString(int startingExponent = 31) const;
    // The same text, written into `text`, whose room is reused when it suffices.
    void WriteTo(std::string& text, int startingExponent = 31) const;

    constexpr double Numerator() const { return numerator; }
    constexpr std::int64_t Exponent() const { return exponent; }

    friend BigDouble operator+(BigDouble a, BigDouble b);
    friend BigDouble operator-(BigDouble a, BigDouble b) { return a + -b; }
    friend BigDouble operator*(BigDouble a, BigDouble b);
    friend BigDouble operator/(BigDouble a, BigDouble b);
    BigDouble operator-() const { return create(-numerator, exponent); }
    BigDouble& operator+=(BigDouble other) { return *this = *this + other; }
    BigDouble& operator-=(BigDouble other) { return *this = *this - other; }

    friend constexpr bool operator==(BigDouble a, BigDouble b) = default;
    // The same numerator and exponent, as ==.
    constexpr bool Equals(const BigDouble& other) const { return *this == other; }
    // The same for every value, which equal values therefore share.
    constexpr int GetHashCode() const { return 0; }
    friend bool operator>(BigDouble a, BigDouble b);
    friend bool operator>=(BigDouble a, BigDouble b) { return a > b || a == b; }
    friend bool operator<(BigDouble a, BigDouble b) { return b > a; }
    friend bool operator<=(BigDouble a, BigDouble b) { return b >= a; }
    int CompareTo(BigDouble another) const { return *this > another ? 1 : *this == another ? 0 : -1; }
    static BigDouble Max(BigDouble a, BigDouble b) { return a >= b ? a : b; }
    static BigDouble Min(BigDouble a, BigDouble b) { return a <= b ? a : b; }

    // Keeps `precision` decimals of the numerator, but no fraction of the whole amount.
    BigDouble Floor(int precision) const;
    // Rounds the numerator to 0 to 15 decimals, halves away from zero.
    BigDouble Round(int precision) const;
    // Rounds to a whole amount, unless the exponent is above `expToRound`.
    BigDouble RoundSmall(int expToRound) const;

    // Capped at MaxFloat and MaxDouble.
    float ToFloat() const;
    double ToDouble() const;
    // The nearest integer to ToFloat(); std::overflow_error when it does not fit.
    std::int32_t ToInt() const;
    std::int64_t ToLong() const;

    BigDouble Pow(double exp) const;
    BigDouble Sqrt() const;
    static BigDouble Pow(BigDouble num, double exp) { return num.Pow(exp); }
    static BigDouble Sqrt(BigDouble d) { return d.Sqrt(); }

private:
    static BigDouble normalize(double numerator, std::int64_t exponent);
    static BigDouble PlusLeftBigger(BigDouble bigger, BigDouble smaller);
    double Expanded() const;

    double numerator = 0;
    std::int64_t exponent = std::numeric_limits<std::int64_t>::min();
};

inline constexpr BigDouble BigDouble::ZERO{};
inline constexpr BigDouble BigDouble::PositiveInfinity{std::numeric_limits<double>::infinity(),
                                                       std::numeric_limits<std::int64_t>::max()};
inline constexpr BigDouble BigDouble::NegativeInfinity{-std::numeric_limits<double>::infinity(),
                                                       std::numeric_limits<std::int64_t>::max()};
inline constexpr BigDouble BigDouble::MaxFloat{1, 37};
inline constexpr BigDouble BigDouble::MaxDouble{1, 307};

using BigDoubleReactiveProperty = Reactive<BigDouble>;

} // namespace qb
