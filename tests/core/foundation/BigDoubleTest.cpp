/*
 * Checks amounts kept as a mantissa and a power of ten, from arithmetic and ordering through text,
 * rounding and conversion to the short display with suffixes. The cases gather at the edges: the
 * ends of the exponent range, the last digits of a double and the steps between suffixes.
 */
#include "core/foundation/BigDouble.h"

#include "core/foundation/BigString.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// Zero and infinity mark the two ends of the exponent range, and the tests build their extreme
// amounts from them.
constexpr BigDouble zero = BigDouble::ZERO;
constexpr BigDouble infinity = BigDouble::PositiveInfinity;

TEST(BigDouble, AddsAndSubtracts)
{
    // Equality bears a small rounding error: the right side is 999.0000000000002.
    EXPECT_EQ(BigDouble(999), BigDouble(9.990000000000002, 2));
    EXPECT_EQ(BigDouble(5) + -5, zero);
    EXPECT_EQ(zero - 7, BigDouble(-7));
    // A double holds about 16 digits, so adding 1 to 1E+20 changes nothing.
    EXPECT_EQ(BigDouble(1, 20) + 1, BigDouble(1, 20));
    EXPECT_EQ((BigDouble(1500) - 250).ToString(), "1250");
}

TEST(BigDouble, RanksBySignAndMagnitude)
{
    // The list must stay in ascending order, because the addresses of two elements give the
    // expected result of comparing them. Each amount also meets itself, where less-than must be
    // false.
    const BigDouble ascending[] = {-infinity, {-2, 400}, -30, -2, -0.001, zero, 0.001, 2, 3, 30, {1, 400}, infinity};
    for (const BigDouble& a : ascending)
        for (const BigDouble& b : ascending) {
            EXPECT_EQ(a < b, &a < &b) << a.ToString() << " and " << b.ToString();
            EXPECT_EQ(a >= b, &a >= &b) << a.ToString() << " and " << b.ToString();
        }
}

TEST(BigDouble, ExtremeExponentsDoNotWrapAround)
{
    // Both lie one step inside the range. Doubling huge gives 10 at its exponent, which is 1 at
    // the next, and that is infinity; squaring tiny would add two exponents near the lower end and
    // must stop at zero instead of wrapping round.
    const BigDouble huge(5, infinity.Exponent() - 1), tiny(5, zero.Exponent() + 1);
    const std::pair<BigDouble, BigDouble> cases[] = {{zero * 0.001, zero},        {zero / 1000, zero},
                                                     {zero / zero, infinity},     {-1 / zero, -infinity},
                                                     {1 / infinity, zero},        {infinity * 50, infinity},
                                                     {infinity + 1e-9, infinity}, {huge + huge, infinity},
                                                     {huge * -huge, -infinity},   {tiny * tiny, zero},
                                                     {huge + tiny, huge},         {zero.Pow(3), zero},
                                                     {infinity.Pow(2), infinity}, {huge.Pow(3), infinity},
                                                     {zero.Sqrt(), zero},         {BigDouble(0.5).Floor(2), zero}};
    // The printed number is the index of the failing pair.
    for (const auto& pair : cases)
        EXPECT_EQ(pair.first.ToString(), pair.second.ToString()) << "case " << &pair - cases;
}

TEST(BigDouble, TextFormReadsBack)
{
    // The text drops the noise in a double's last digits: 0.1 + 0.2 is 0.30000000000000004 but
    // reads 0.3. Exponents have at least two digits, as in 1E-05.
    const std::pair<BigDouble, const char*> cases[] = {{zero, "0"},
                                                       {999, "999"},
                                                       {0.1 + 0.2, "0.3"},
                                                       {1e-5, "1E-05"},
                                                       {{1.5, 20}, "1.5E+20"},
                                                       {{1.5, 31}, "1.5E+31"},
                                                       {{-1.5, -31}, "-1.5E-31"},
                                                       {infinity, "InfinityE+9223372036854775807"}};
    // WriteTo must replace the old content; this text is long enough for any leftover to show.
    std::string reused = "a leftover longer than any amount's text";
    for (auto [amount, text] : cases) {
        EXPECT_EQ(amount.ToString(), text);
        EXPECT_EQ(BigDouble::Parse(text).ToString(), text);
        amount.WriteTo(reused);
        EXPECT_EQ(reused, text);
    }
    EXPECT_EQ(BigDouble::Parse(" +1,500.5 ").ToString(), "1500.5");
    EXPECT_EQ(BigDouble::Parse("1.5e3").ToString(), "1500");
    for (const char* text : {"", "E5", "1E", "1E1.5", "12 gold", "+-1"})
        EXPECT_THROW(BigDouble::Parse(text), std::invalid_argument) << text;
    // A well-formed exponent that does not fit into 64 bits is an overflow, unlike the malformed
    // texts above.
    EXPECT_THROW(BigDouble::Parse("1E99999999999999999999"), std::overflow_error);
}

TEST(BigDouble, RoundsConvertsAndRaises)
{
    EXPECT_EQ(BigDouble(12345).Floor(2).ToString(), "12300");
    EXPECT_EQ(BigDouble(1.25, 5).Round(1).ToString(), "130000");
    EXPECT_EQ(BigDouble(12.6).RoundSmall(3).ToString(), "13");
    EXPECT_EQ(BigDouble(2.5).ToInt(), 2);
    // The largest 32-bit int is 2,147,483,647.
    EXPECT_THROW(BigDouble(3e9).ToInt(), std::overflow_error);
    // 1E+400 is beyond a double, and the conversion stops at 1e307 instead of giving infinity.
    EXPECT_DOUBLE_EQ(BigDouble(1, 400).ToDouble(), 1e307);
    EXPECT_EQ(BigString::ToString(BigDouble(2).Pow(2000)), "115Gn");
    EXPECT_NEAR(BigDouble(0.25).Sqrt().ToDouble(), 0.5, 1e-14);
}

TEST(BigString, ShowsThreeDigitsAndASuffix)
{
    // The suffix changes every three powers of ten: K, M, B and T, then aa to zz from 1e15 to
    // 1e90, then Aa to Zz up to 1e2118. It is chosen before rounding, so 999,600 becomes 999.6K
    // and then 1000K, not 1.00M.
    const std::pair<BigDouble, const char*> cases[] = {
        {zero, "0"},        {-0.5, "0.0"},     {12.5, "12.5"},        {999, "999"},
        {999.5, "1000"},    {1000, "1.00K"},   {-1234, "-1.23K"},     {12'345, "12.3K"},
        {999'600, "1000K"}, {1e12, "1.00T"},   {1e15, "1.00aa"},      {1e90, "1.00zz"},
        {1e93, "1.00Aa"},   {1e171, "1.00Ba"}, {{1, 2118}, "1.00Zz"}, {{1, 2121}, "1.00AAa"},
        {-infinity, "???"}};
    for (auto [amount, text] : cases)
        EXPECT_EQ(BigString::ToString(amount, 2), text);
    // The amount is first cut to three digits, 12.3, and then filled up to two decimals; without a
    // suffix none are added.
    EXPECT_EQ(BigString::ToString2(12'345, 2, 2), "12.30K");
    EXPECT_EQ(BigString::ToString2(123, 2, 2), "123");
    EXPECT_THROW(BigString::ToString(BigDouble(123), 1), std::invalid_argument);
}

} // namespace
} // namespace qb
