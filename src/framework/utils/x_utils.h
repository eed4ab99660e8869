// The game's small shared conversions: stamps, time-left texts, configuration strings, numbers and points.
// Bad configuration text is logged and gives a harmless value; nothing here throws on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "framework/utils/date_time.h"

namespace pemmle {

/// An item and how many of it: the unit of the tile game's grants, rewards and packs.
struct PropLocalData {
    int Id = 0;
    int Count = 0;

    bool operator==(const PropLocalData&) const = default;
};

namespace XUtils {

// ---- Times

/// 1970-01-01 00:00:00.
inline constexpr LocalTime DateTimeZero{};
inline constexpr std::string_view DATETIME_FORMAT = "yyyy/M/dd HH:mm:ss";

/// Whole seconds since 1970.
std::int64_t UTCDateTimeToTimeStamp(UtcTime time);
/// A stamp of 10,000,000,000 or more counts milliseconds.
UtcTime TimeStampToUTCDateTime(std::int64_t timeStamp);
LocalTime TimeStampToDateTime(std::int64_t timeStamp);

/// A stored date; `defaultTime` when the text is empty or unreadable.
LocalTime ConvertTime(std::string_view text, LocalTime defaultTime);
/// `DateTimeZero` unless the text has exactly that format. `FormatTime` is the way back.
LocalTime TryParseDateTime(std::string_view text, std::string_view format);

/// "1d:1h left", or under a day "1h:30m left". Less than nothing is "0h:0m left".
std::string GetLastTime(std::int64_t milliseconds);

// ---- Configuration strings. What is not a number counts as 0.

int TryParseInt(std::string_view text);
float TryParseFloat(std::string_view text);
std::vector<int> TryParseListInt(std::string_view text, char split);
/// "101,2;102,5". An item without a count is left out.
std::vector<PropLocalData> ParsePropListString(std::string_view text, char idCountSplit = ',', char itemsSplit = ';');
/// "RRGGBB"; a light blue when the text is empty or unreadable.
Color ConvertColor(std::string_view colorString);

// ---- Numbers and text

/// "1st", "12th", "23rd".
std::string NumberToOrdinal(int number);
/// The quotient, or 1 when the denominator is 0.
float GetPercent(float numerator, float denominator);
/// An error's text, cut short for a report.
std::string GetErrorTypeStr(std::string_view errorLog);
/// Of an ISO 4217 code; "$" for an unknown one.
std::string GetCurrencySymbol(std::string_view currencyCode);
/// Stored keys depend on this form: the day has a leading zero in November and December only.
std::string GetDailyChallengeKey(std::string_view prefix, int year, int month, int day);
/// The level's number as the player sees it, from indices that start at 0.
int ClassicAbsLevel(int world, int subworld, int level);

// ---- Points and the screen

/// The control point of a curved flight: halfway, and `delta` to the left of the way.
Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float delta);
/// Whether the world point is on the screen or within `padding` pixels of it.
bool IsOnOrNearScreen(Vec2 position, float padding);
/// Whether the screen has a notch.
bool IsIphoneX();

}  // namespace XUtils

namespace GameTools {

/// "2d 5h", or under a day "00:59:05". Less than nothing is "00:00:00".
std::string FormatLeftTime(TimeSpan span);

}  // namespace GameTools
}  // namespace pemmle
