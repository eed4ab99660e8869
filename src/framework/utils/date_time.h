// Dates and times as text, the same on every device, and the calendar arithmetic that the game needs.
//
// In a pattern, yyyy is the year, MM the month, dd the day, HH the hour from 0 to 23, mm the minute, ss the second and
// fff the millisecond. A single letter leaves the leading zero out. For writing only, MMM and MMMM name the month and
// ddd and dddd the weekday. Any other character stands for itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace pemmle {

using TimeSpan = std::chrono::milliseconds;

/// How times are stored.
inline constexpr std::string_view kGeneralTimeFormat = "MM/dd/yyyy HH:mm:ss";
inline constexpr std::string_view kLongDateFormat = "dddd, dd MMMM yyyy";

/// A clock reading taken apart.
struct DateParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateParts&) const = default;
};

/// A span taken apart. All the parts of a negative span are 0 or below.
struct SpanParts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

DateParts PartsOf(LocalTime time);
SpanParts PartsOf(TimeSpan span);
/// `MakeTime({2024, 3, 5, 12})`. `MakeTime({})` is the earliest time.
LocalTime MakeTime(const DateParts& parts);

/// The same clock reading as the other type. `Time::ToLocal` and `Time::ToUtc` convert between zones.
constexpr LocalTime AsLocal(UtcTime time) {
    return LocalTime(time.time_since_epoch());
}
constexpr UtcTime AsUtc(LocalTime time) {
    return UtcTime(time.time_since_epoch());
}

/// The midnight that began the day.
constexpr std::chrono::local_days DateOf(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}
/// The midnights from one time to another; negative when `to` is on an earlier date.
constexpr int CalendarDaysBetween(LocalTime from, LocalTime to) {
    return static_cast<int>((DateOf(to) - DateOf(from)).count());
}
/// 1 on the first of January.
int DayOfYear(LocalTime time);
/// 0 on Sunday.
int DayOfWeek(LocalTime time);
int DaysInMonth(int year, int month);

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

std::string FormatTime(LocalTime time, std::string_view pattern = kGeneralTimeFormat);
std::string FormatTime(UtcTime time, std::string_view pattern = kGeneralTimeFormat);

/// "111:06:40": hours, minutes and seconds of a countdown, the hours going on past a day. Less than nothing is
/// "00:00:00".
std::string HoursClock(TimeSpan span);

/// How much time is left, as every countdown in the game shows it: days and hours from a whole day on ("5d 22h"),
/// hours, minutes and seconds below that ("07:04:09"). Parts of a second are dropped, so a clock never shows a second
/// that has already gone; nothing or less than nothing is "00:00:00".
std::string TimeLeftText(TimeSpan left);
/// In how many seconds `TimeLeftText` of a countdown that now has `secondsLeft` shows something else: the next second
/// below a day, the next hour while it shows days. Zero once nothing is left, for then it stays as it is.
std::int64_t SecondsUntilTimeLeftTextChanges(std::int64_t secondsLeft);

/// A short countdown in play, in minutes and seconds ("04:59"), from an hour on as `TimeLeftText`. A part of a second
/// counts as a whole one, so it reads "00:00" only once the time is up.
std::string ShortClockText(double seconds);

/// None unless the whole text has that pattern and is a real date and time.
std::optional<LocalTime> ParseTime(std::string_view text, std::string_view pattern);
/// Reads month/day/year, year/month/day or year-month-day, with or without a time of day.
std::optional<LocalTime> ParseTime(std::string_view text);

}  // namespace pemmle
