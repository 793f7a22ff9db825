#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// A signed length of time in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // These round to the nearest tick, and throw std::overflow_error for what is no number or does not fit.
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, ticksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, ticksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, ticksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, ticksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, ticksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts as a clock shows them; each carries the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    constexpr std::int64_t WholeMilliseconds() const { return ticks / ticksPerMillisecond; }
    constexpr std::int64_t WholeSeconds() const { return ticks / ticksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / ticksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }

    // Writes the parts without a sign. Runs of d, h, m and s give a part, padded with zeros to the run's length;
    // 'quoted text', a character after a backslash and all else stand for themselves: "m'm 'ss's'" gives "2m 05s".
    std::string Format(std::string_view pattern) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t ticks = 0;
};

// Which clock a date was read from. It decides only how the date is written: UTC dates end in "Z".
enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

// A moment between the years 1 and 9999 of the Gregorian calendar, in ticks since 0001-01-01 00:00, which is also
// the default. Dates compare and subtract by their ticks alone, whatever their kind. Leaving the range throws
// std::out_of_range. The clocks are in Time and GameTime; this class never reads one.
class DateTime {
public:
    static constexpr std::int64_t unixEpochTicks = 719'162 * TimeSpan::ticksPerDay;
    static constexpr std::int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UnixEpoch() { return FromTicks(unixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }

    // Reads ISO 8601: a date, or a date and a time after "T" or a blank. A time with an offset becomes UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    // Writes ISO 8601 with up to seven fraction digits, as saves hold it: "2024-03-07T09:05:00.25Z".
    std::string ToString() const;
    // The same text, written into `room` rather than a new string.
    static constexpr std::size_t longestText = 40;
    std::string_view ToString(std::array<char, longestText>& room) const;
    // As TimeSpan::Format, with runs of y, M, d, H, m and s: "yyyy-M-d H:m:s" gives "2024-3-7 9:5:0".
    std::string Format(std::string_view pattern) const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    constexpr TimeSpan SinceUnixEpoch() const { return TimeSpan::FromTicks(ticks - unixEpochTicks); }
    constexpr std::int64_t UnixSeconds() const { return SinceUnixEpoch().WholeSeconds(); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::ticksPerDay); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    // Midnight of the same day. Being a calendar date, it has no zone.
    DateTime Date() const { return FromTicks(ticks - TimeOfDay().Ticks()); }

    // Conversions by the running engine's time zone. A date of no kind is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace qb
