/*
 * Pins down the calendar arithmetic, the reading and writing of dates and the format patterns of
 * DateTime and TimeSpan by fixed examples, including the input they must refuse.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace qb {

TEST(DateTime, KnowsTheCalendar)
{
    // Ticks count from the start of year 1: 719,162 days of 86,400 seconds lie before 1970.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks() / TimeSpan::ticksPerSecond, 62'135'596'800);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).ToString(), "2023-11-14T22:13:20Z");
    // Date drops the time of day and also the mark for UTC, so no Z is written.
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).Date().AddDays(1).ToString(), "2023-11-15T00:00:00");
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::overflow_error);
}

TEST(DateTime, ReadsWhatItWritesAndWhatAServerMaySend)
{
    for (const char* text : {"0001-01-01T00:00:00", "2024-03-07T09:05:00.25Z", "9999-12-31T23:59:59.9999999Z"})
        EXPECT_EQ(DateTime::TryParse(text).value().ToString(), text);

    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-07", "2024-03-07T00:00:00"},
        {"2024-03-07 09:05:00", "2024-03-07T09:05:00"},
        {"2024-03-07T01:05:00.000+08:00", "2024-03-06T17:05:00Z"},
        {"2024-03-07T01:05:00.123456789Z", "2024-03-07T01:05:00.1234567Z"}};
    for (auto [text, written] : cases)
        EXPECT_EQ(DateTime::TryParse(text).value().ToString(), written);

    for (const char* text : {"", "soon", "2024-13-01", "2024-03-07T25:00:00", "2024-03-07T09:05:00.Z", "2024-03-07x"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTime, FillsPatterns)
{
    EXPECT_EQ(DateTime(2024, 3, 7, 9, 5).Format("yyyy-M-d H:m:s"), "2024-3-7 9:5:0");
    EXPECT_EQ(DateTime(2024, 3, 7, 9, 5).Format("yyyyMMddTHH\\:mm"), "20240307T09:05");
    // The sign is not written: -125 seconds give 2 minutes and 5 seconds. Quotes or a backslash
    // keep a letter from being read as a field, and an unclosed quote runs to the end.
    EXPECT_EQ(TimeSpan::FromSeconds(-125).Format("m'm 'ss\\s"), "2m 05s");
    EXPECT_EQ(TimeSpan::FromHours(25).Format("d h 'open"), "1 1 open");
}

} // namespace qb
