// Small conversions between texts, numbers and dates, beyond the everyday ones of x_utils.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utils/date_time.h"

namespace pemmle {

namespace CommUtil {

/// "20240305".
std::string DateToStr(LocalTime date);
/// Monday to Friday.
bool IsWorkDay(LocalTime date);
/// "September" and "SEPT"; empty outside 1 to 12.
std::string GetMonthName(int month);
std::string GetAbbreviatedMonthName(int month);
/// "2d:5h", or under a day "00:59:05".
std::string CountDownTime(TimeSpan span);

/// A counter that starts afresh each day, kept as "20240305:2". A text of another form counts 0 and is not changed.
int GetIntValue(std::string_view counter, LocalTime today);
std::string AddIntValue(std::string_view counter, LocalTime today);

/// "1.99" in hundredths. An empty text gives `fallback`, an unreadable one a hundred times that.
int ParseCent(std::string_view amount, int fallback);
/// "1.05K", "2.5M", "3.0B", with `digits` after the point; below 1000 the number itself.
std::string ShortNum(std::int64_t number, int digits);
/// Where a word of parts as long as "3,4,5" is split: 3 and 7. Empty when a length is not a number.
std::vector<int> GetWordSplit(std::string_view lengths);
/// 1 for anything but '2' and '3'.
int GetLevelStar(char star);
/// Whether the version in the first text, as in "v2.10.1", is at least that in the second.
bool CompareStringValue(std::string_view first, std::string_view second);
/// Without regard to case and spaces.
bool ContainsString(std::string_view text, std::string_view part);

}  // namespace CommUtil

namespace XUtils {

/// The present, to the nearest second.
std::int64_t GetTimeStamp();
/// The largest unit that fits: "2DAYS", "1HR", and never less than "1MIN".
std::string GetHouseLastTime(TimeSpan span);
/// Empty pieces are kept, but an empty text has none.
std::vector<std::string> TryParseListString(std::string_view text, char split);

/// In a room, the button "btn_sofa" belongs to "root_sofa", and "lampbtn_sofa_1" is an ornament of "lamproot".
bool IsOrnament(std::string_view buttonName);
std::string GetFurnitureRootName(std::string_view buttonName);
std::string GetOrnamentParentItemName(std::string_view itemName);
std::string GetItemBtnTypeName(std::string_view itemName);

}  // namespace XUtils

}  // namespace pemmle
