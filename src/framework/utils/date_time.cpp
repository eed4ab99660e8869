/*
 * Converts between points in time, calendar fields and text, and writes spans as clocks.
 * FormatTime and the two-argument ParseTime read a pattern in the same way: TakeToken splits off a
 * run, FieldOf finds its field, and other characters stand for themselves. Parsing fills a
 * DateParts, which has to pass IsReal before MakeTime turns it into a time. The clock functions
 * differ in how they round and in which units they show.
 */
#include "framework/utils/date_time.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"

namespace pemmle {
namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
// Sunday comes first because FormatTime indexes this with DayOfWeek, which gives 0 for Sunday.
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::size_t kShortNameLength = 3;
constexpr std::int64_t kMillisecondsInSecond = 1000;

/// A run of one character in a pattern.
struct Token {
    char letter;
    std::size_t length;
};

// The pattern must not be empty. "yyyy-M" yields 'y' with 4 and leaves "-M". For the last run the
// search finds nothing, and the minimum turns that into the length of the rest.
Token TakeToken(std::string_view& pattern) {
    Token token{pattern.front(), std::min(pattern.find_first_not_of(pattern.front()), pattern.size())};
    pattern.remove_prefix(token.length);
    return token;
}

/// Null for a character that stands for itself.
int* FieldOf(DateParts& parts, char letter) {
    switch (letter) {
        case 'y': return &parts.year;
        case 'M': return &parts.month;
        case 'd': return &parts.day;
        case 'H': return &parts.hour;
        case 'm': return &parts.minute;
        case 's': return &parts.second;
        case 'f': return &parts.millisecond;
        default: return nullptr;
    }
}

chrono::year_month_day CalendarDate(const DateParts& parts) {
    return chrono::year(parts.year) / parts.month / parts.day;
}

bool IsReal(const DateParts& parts) {
    // The calendar check turns down dates such as 30 February. Negative values need no test, as
    // TakeNumber reads digits only.
    return parts.year >= 1 && CalendarDate(parts).ok() && parts.hour < 24 && parts.minute < 60 && parts.second < 60;
}

/// A single letter reads one or two digits, a longer run exactly as many as it has letters.
std::optional<int> TakeNumber(std::string_view& text, std::size_t length) {
    std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits < length) return std::nullopt;
    // For a length of 1, "123" yields 12 and leaves "3"; for a length of 4, "2024" is taken whole.
    std::string_view number = text.substr(0, std::min(digits, std::max<std::size_t>(length, 2)));
    text.remove_prefix(number.size());
    return ParseNumber<int>(number);
}

}  // namespace

DateParts PartsOf(LocalTime time) {
    chrono::year_month_day date(DateOf(time));
    TimeSpan sinceMidnight = time - DateOf(time);
    SpanParts clock = PartsOf(sinceMidnight);
    return {.year = int(date.year()),
            .month = int(unsigned(date.month())),
            .day = int(unsigned(date.day())),
            .hour = clock.hours,
            .minute = clock.minutes,
            .second = clock.seconds,
            .millisecond = int(sinceMidnight.count() % 1000)};
}

SpanParts PartsOf(TimeSpan span) {
    // Days hold the whole count while the smaller units wrap: 90061 seconds are 1 day, 1 hour, 1
    // minute and 1 second.
    return {.days = int(span / chrono::days(1)),
            .hours = int(span / chrono::hours(1) % 24),
            .minutes = int(span / chrono::minutes(1) % 60),
            .seconds = int(span / chrono::seconds(1) % 60)};
}

LocalTime MakeTime(const DateParts& parts) {
    return chrono::local_days(CalendarDate(parts)) + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
           chrono::seconds(parts.second) + TimeSpan(parts.millisecond);
}

int DayOfYear(LocalTime time) {
    // Only the year is given, so the other fields keep their DateParts defaults. The added 1 makes
    // the count start at 1 instead of 0.
    return CalendarDaysBetween(MakeTime({.year = PartsOf(time).year}), time) + 1;
}

int DayOfWeek(LocalTime time) {
    return int(chrono::weekday(DateOf(time)).c_encoding());
}

int DaysInMonth(int year, int month) {
    // The calendar supplies the last day, leap years included: February 2024 has 29.
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

std::string FormatTime(LocalTime time, std::string_view pattern) {
    DateParts parts = PartsOf(time);
    std::string text;
    while (!pattern.empty()) {
        auto [letter, length] = TakeToken(pattern);
        const int* field = FieldOf(parts, letter);
        if (!field) {
            text.append(length, letter);
        } else if ((letter == 'M' || letter == 'd') && length >= kShortNameLength) {
            std::string_view name = letter == 'M' ? kMonthNames.at(parts.month - 1) : kDayNames.at(DayOfWeek(time));
            // "MMM" gives "Jan" and "MMMM" gives "January".
            text += length == kShortNameLength ? name.substr(0, length) : name;
        } else {
            // The run's length is a minimum width filled with zeros, and nothing is cut: hour 7 is
            // "7" for "H" and "07" for "HH", while "yy" still prints 2024 in full.
            text += fmt::format("{:0{}}", *field, length);
        }
    }
    return text;
}

std::string FormatTime(UtcTime time, std::string_view pattern) {
    return FormatTime(AsLocal(time), pattern);
}

std::optional<LocalTime> ParseTime(std::string_view text, std::string_view pattern) {
    DateParts parts;
    while (!pattern.empty()) {
        auto [letter, length] = TakeToken(pattern);
        if (int* field = FieldOf(parts, letter)) {
            std::optional<int> number = TakeNumber(text, length);
            if (!number) return std::nullopt;
            *field = *number;
        } else if (text.starts_with(std::string(length, letter))) {
            text.remove_prefix(length);
        } else {
            return std::nullopt;
        }
    }
    // Text left over after the pattern is a failure too, so "1/2/2024 5:06" does not pass as a
    // bare date.
    if (!text.empty() || !IsReal(parts)) return std::nullopt;
    return MakeTime(parts);
}

std::int64_t SecondsLeft(UtcTime deadline) {
    const std::int64_t left = (deadline - Time::UtcNow()).count();
    // Rounds up, so the count reaches 0 only at the deadline: 1 ms and 1000 ms both give 1, and
    // 1001 ms gives 2.
    return left > 0 ? (left + kMillisecondsInSecond - 1) / kMillisecondsInSecond : 0;
}

double SecondsUntilTick(UtcTime deadline) {
    const std::int64_t left = (deadline - Time::UtcNow()).count();
    if (left <= 0) return std::numeric_limits<double>::infinity();
    // The time until SecondsLeft next changes. With 1500 ms left it is 0.5 s; with exactly 2000 ms
    // it is a full second, where a plain remainder would give 0.
    return static_cast<double>((left - 1) % kMillisecondsInSecond + 1) / kMillisecondsInSecond;
}

std::string HoursClock(TimeSpan span) {
    // Rounds down to whole seconds. Hours do not wrap at a day, so 26 hours read "26:00:00".
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(std::max(span, TimeSpan::zero()))};
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::string CountDownClock(std::int64_t seconds) {
    constexpr std::int64_t kSecondsInHour = 3600;
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::string minutes = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    // The hour appears only when there is one, and without padding: 3599 gives "59:59" and 3661
    // gives "1:01:01".
    return seconds >= kSecondsInHour ? fmt::format("{}:{}", seconds / kSecondsInHour, minutes) : minutes;
}

std::string UnitsClock(TimeSpan left) {
    const SpanParts parts = PartsOf(std::max(left, TimeSpan::zero()));
    // From one day on, the seconds make way for the days.
    if (parts.days > 0) return fmt::format("{}D:{}H:{}M", parts.days, parts.hours, parts.minutes);
    return fmt::format("{}H:{}M:{}S", parts.hours, parts.minutes, parts.seconds);
}

std::string ShortClockText(double seconds) {
    constexpr double kSecondsInHour = 3600;
    constexpr double kLongest = 1e12;  // some thirty thousand years, and no overflow
    // Whole seconds first: 59.99 s is a minute, never "00:60".
    const double whole = seconds > 0 ? std::ceil(std::min(seconds, kLongest)) : 0;
    // The test uses the rounded value, so 3599.2 becomes 3600 and reads "01:00:00" rather than
    // "60:00".
    if (whole >= kSecondsInHour) return HoursClock(chrono::seconds(static_cast<std::int64_t>(whole)));
    const int total = static_cast<int>(whole);
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

std::optional<LocalTime> ParseTime(std::string_view text) {
    for (std::string date : {"M/d/yyyy", "yyyy/M/d", "yyyy-M-d"}) {
        // The empty entry accepts a date without a clock. Each attempt has to use up the whole
        // text, so a shorter pattern cannot match a longer text and drop its end.
        for (const char* clock : {" H:m:s", "", " H:m", " H:m:s.fff", "TH:m:s", "TH:m:s.fff"}) {
            if (auto time = ParseTime(Trim(text), date + clock)) return time;
        }
    }
    return std::nullopt;
}

}  // namespace pemmle
