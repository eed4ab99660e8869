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

/// The whole seconds from the engine's wall clock to a deadline, a part of a second counting as a whole one: a clock
/// reads 0 only once its time is up, and never shows a deadline as passed before it is. 0 after it. Every clock that
/// counts to a deadline reads it here, so that two that show one deadline agree to the second, and then writes it in
/// its own form.
std::int64_t SecondsLeft(UtcTime deadline);
/// The seconds until `SecondsLeft` next changes, which for a deadline on a whole second is on the wall clock's whole
/// second; infinity once the deadline has come.
double SecondsUntilTick(UtcTime deadline);

/// "111:06:40": hours, minutes and seconds of a countdown, the hours going on past a day. Less than nothing is
/// "00:00:00".
std::string HoursClock(TimeSpan span);

/// A countdown label's plain clock: "1:05:09" from an hour on, with the hours unpadded and never folded into days
/// ("25:00:00"); "59:59" and "00:07" below. Less than nothing is "00:00".
std::string CountDownClock(std::int64_t seconds);

/// Days, hours and minutes from a whole day on ("2D:4H:30M"), hours, minutes and seconds below ("5H:3M:9S"), with no
/// zeros in front. Less than nothing is "0H:0M:0S".
std::string UnitsClock(TimeSpan left);

/// A short countdown in play, in minutes and seconds ("04:59"), from an hour on as `HoursClock`. A part of a second
/// counts as a whole one, so it reads "00:00" only once the time is up.
std::string ShortClockText(double seconds);

/// None unless the whole text has that pattern and is a real date and time.
std::optional<LocalTime> ParseTime(std::string_view text, std::string_view pattern);
/// Reads month/day/year, year/month/day or year-month-day, with or without a time of day.
std::optional<LocalTime> ParseTime(std::string_view text);

}  // namespace pemmle
