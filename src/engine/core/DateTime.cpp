/*
 * Converts dates and time spans between ticks, calendar parts and text. TicksOf turns calendar
 * parts into ticks and refuses what is not on the calendar; CalendarDay leads back. Parsing runs
 * an IsoReader over the text from left to right and judges the outcome once at the end, while both
 * Format methods share AppendPattern. FromTicks throws for ticks out of range, whereas parsing and
 * zone conversions go through Clamped and stop at the nearest end of the range.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace qb {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t daysBeforeUnixEpoch = DateTime::unixEpochTicks / TimeSpan::ticksPerDay;

// Ticks of a date are never negative, so the division rounds down to the start of the day even
// before 1970.
chrono::year_month_day CalendarDay(std::int64_t ticks)
{
    return chrono::sys_days(chrono::days(ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The plain ints are checked as well as the date, since chrono's month and day need not hold
    // values above 255 and might wrap one into range. The call to ok() catches days such as 30
    // February. A leap second, written as 60, is refused.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + daysBeforeUnixEpoch;
    return days * TimeSpan::ticksPerDay + hour * TimeSpan::ticksPerHour + minute * TimeSpan::ticksPerMinute +
           second * TimeSpan::ticksPerSecond;
}

// For sums that an offset may push just past either end: 0001-01-01T00:00+01:00 would be an hour
// before the first tick, and becomes tick 0.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind)
{
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, DateTime::maxTicks), kind);
}

std::int64_t ZoneOffsetTicks(std::int64_t utcTicks)
{
    return Time::UtcOffsetSeconds(utcTicks) * TimeSpan::ticksPerSecond;
}

struct PatternPart {
    char letter;
    int value;
};

// Each pass writes one piece from the front of the pattern and cuts it off. The letters in `parts`
// decide what is a part; a letter not listed there is copied as it stands.
void AppendPattern(fmt::memory_buffer& text, std::string_view pattern, std::span<const PatternPart> parts)
{
    while (!pattern.empty()) {
        const char first = pattern.front();
        const auto part = std::ranges::find(parts, first, &PatternPart::letter);
        std::size_t used = 1;
        if (part != parts.end()) {
            used = std::min(pattern.find_first_not_of(first), pattern.size());
            // The run's length is a least width, so "yy" still gives "2024". The sign is dropped
            // because every part of a negative span carries it.
            fmt::format_to(fmt::appender(text), "{:0{}}", std::abs(part->value), used);
        } else if (first == '\'') {
            // Without a closing quote the rest of the pattern counts as quoted. `used` then
            // exceeds what is left, as it does for a lone backslash at the end, which is why the
            // cut below is limited.
            const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
            text.append(quoted);
            used = quoted.size() + 2;
        } else if (first == '\\') {
            text.append(pattern.substr(1, 1));
            used = 2;
        } else {
            text.push_back(first);
        }
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
}

std::string FillPattern(std::string_view pattern, std::initializer_list<PatternPart> parts)
{
    fmt::memory_buffer text;
    AppendPattern(text, pattern, std::span(parts.begin(), parts.size()));
    return fmt::to_string(text);
}

// Takes an ISO 8601 text apart from left to right, and remembers whether anything was amiss.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : rest(text) {}

    bool ReadWhole() const { return sound && rest.empty(); }

    bool Accept(char mark)
    {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Takes exactly `digits` digits. Too few make the text unsound, yet reading goes on, so that
    // callers check once with ReadWhole rather than after each part.
    int Number(int digits)
    {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits)
            value = value * 10 + TakeDigit();
        sound &= digits == 0;
        return value;
    }

    int NumberAfter(char mark)
    {
        sound &= Accept(mark);
        return Number(2);
    }

    std::int64_t FractionTicks()
    {
        if (!Accept('.'))
            return 0;
        sound &= AtDigit();
        std::int64_t ticks = 0;
        // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on
        // `worth` is 0, so further digits are read but add nothing.
        for (std::int64_t worth = TimeSpan::ticksPerSecond / 10; AtDigit(); worth /= 10)
            ticks += TakeDigit() * worth;
        return ticks;
    }

    // Takes "Z", "+05", "+0530" and "+05:30"; the last two give 330 minutes. Empty means that no
    // offset was written, which TryParse must tell apart from an offset of 0.
    std::optional<std::int64_t> OffsetTicks()
    {
        if (Accept('Z'))
            return 0;
        const bool behind = Accept('-');
        if (!behind && !Accept('+'))
            return std::nullopt;
        const int hours = Number(2);
        const int minutes = Accept(':') || AtDigit() ? Number(2) : 0;
        sound &= hours < 24 && minutes < 60;
        return (hours * 60 + minutes) * TimeSpan::ticksPerMinute * (behind ? -1 : 1);
    }

private:
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int TakeDigit()
    {
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool sound = true;
};

} // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit)
{
    // Written as a negated "less than" so that NaN, for which every comparison is false, throws
    // too. The bound leaves room for the sum below in 64 bits.
    if (!(std::abs(count) * static_cast<double>(ticksPerUnit) < 0x1p62))
        throw std::overflow_error("The time span is too long");
    // Whole units are counted apart, because a double cannot hold every tick of a span of decades.
    const double whole = std::trunc(count);
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit +
                    std::llround((count - whole) * static_cast<double>(ticksPerUnit)));
}

std::string TimeSpan::Format(std::string_view pattern) const
{
    return FillPattern(pattern, {{'d', Days()}, {'h', Hours()}, {'m', Minutes()}, {'s', Seconds()}});
}

// Parts that make no date become -1 tick, which FromTicks refuses with its exception.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(FromTicks(TicksOf(year, month, day, hour, minute, second).value_or(-1), kind))
{
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind)
{
    if (ticks < 0 || ticks > maxTicks)
        throw std::out_of_range("Not a date between the years 1 and 9999");
    DateTime date;
    date.ticks = ticks;
    date.kind = kind;
    return date;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    IsoReader reader(text);
    // Each read moves the reader on, so the order matters; declarators in one statement run from
    // left to right, unlike the arguments of a call.
    const int year = reader.Number(4), month = reader.NumberAfter('-'), day = reader.NumberAfter('-');
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    std::optional<std::int64_t> offset;
    if (reader.Accept('T') || reader.Accept(' ')) {
        hour = reader.Number(2);
        minute = reader.NumberAfter(':');
        second = reader.Accept(':') ? reader.Number(2) : 0;
        fraction = reader.FractionTicks();
        offset = reader.OffsetTicks();
    }
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!reader.ReadWhole() || !ticks)
        return std::nullopt;
    // The offset is how far the written time is ahead of UTC, so it is taken away: 09:05+01:00
    // becomes 08:05 UTC. Without one the kind stays Unspecified.
    return Clamped(*ticks + fraction - offset.value_or(0), offset ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

namespace {

std::array<PatternPart, 6> DateParts(const DateTime& date)
{
    return {{{'y', date.Year()},
             {'M', date.Month()},
             {'d', date.Day()},
             {'H', date.Hour()},
             {'m', date.Minute()},
             {'s', date.Second()}}};
}

} // namespace

std::string DateTime::ToString() const
{
    std::array<char, longestText> room;
    return std::string(ToString(room));
}

// The result points into `room` and lasts no longer than it. A local date is written as UTC, so
// its text ends in "Z". The longest text takes 28 characters.
std::string_view DateTime::ToString(std::array<char, longestText>& room) const
{
    if (kind == DateTimeKind::Local)
        return ToUniversalTime().ToString(room);
    // Written digit by digit into the room, since every save writes dozens: "yyyy-MM-ddTHH:mm:ss", the fraction of
    // a second without its trailing zeros, and a "Z" for universal time.
    char* at = room.data();
    // Fills the places from the right, which pads with zeros on the left, then moves on past them.
    const auto digits = [&at](std::int64_t value, int count) {
        for (int place = count - 1; place >= 0; --place, value /= 10)
            at[place] = static_cast<char>('0' + value % 10);
        at += count;
    };
    const chrono::year_month_day day = CalendarDay(ticks);
    const std::int64_t time = ticks % TimeSpan::ticksPerDay;
    digits(static_cast<int>(day.year()), 4);
    *at++ = '-';
    digits(static_cast<unsigned>(day.month()), 2);
    *at++ = '-';
    digits(static_cast<unsigned>(day.day()), 2);
    *at++ = 'T';
    digits(time / TimeSpan::ticksPerHour, 2);
    *at++ = ':';
    digits(time / TimeSpan::ticksPerMinute % 60, 2);
    *at++ = ':';
    digits(time / TimeSpan::ticksPerSecond % 60, 2);
    if (std::int64_t fraction = ticks % TimeSpan::ticksPerSecond) {
        int count = 7;
        // 50,000 ticks lose four zeros and leave 5 with a count of 3, written as ".005". The loop
        // ends because the fraction is not 0.
        for (; fraction % 10 == 0; fraction /= 10)
            --count;
        *at++ = '.';
        digits(fraction, count);
    }
    if (kind == DateTimeKind::Utc)
        *at++ = 'Z';
    return {room.data(), static_cast<std::size_t>(at - room.data())};
}

std::string DateTime::Format(std::string_view pattern) const
{
    fmt::memory_buffer text;
    AppendPattern(text, pattern, DateParts(*this));
    return fmt::to_string(text);
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::ToLocalTime() const
{
    return kind == DateTimeKind::Local ? *this : Clamped(ticks + ZoneOffsetTicks(ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind == DateTimeKind::Utc)
        return *this;
    // The offset belongs to the UTC moment that is being sought, so a first guess comes before the answer.
    const std::int64_t guess = ticks - ZoneOffsetTicks(ticks);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30, read as UTC, gives +2 and
    // the guess 23:30; the offset there is +1, which gives the right 00:30.
    return Clamped(ticks - ZoneOffsetTicks(guess), DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // Capping the span keeps the sum from overflowing, and a capped span still lands past
    // maxTicks, so FromTicks throws. A negative span needs no cap, as ticks are at least 0.
    return FromTicks(ticks + std::min(span.Ticks(), maxTicks + 1), kind);
}

} // namespace qb
