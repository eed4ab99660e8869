/*
 * Converts between short texts and values without keeping any state. The CommUtil half rests on
 * two parsers: CountOn reads the daily counters for GetIntValue and AddIntValue, and VersionIn
 * turns a version into numbers for CompareStringValue. The XUtils half formats times and takes
 * apart the names of room buttons, where the number of underscores decides what a name means.
 */
#include "framework/utils/text_util.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

namespace {

constexpr char kDigits[] = "0123456789";
constexpr int kSeptember = 9;

struct Unit {
    std::int64_t size;
    const char* name;
};
// Both tables run from the largest unit to the smallest, because the loops over them stop at the
// first unit that fits.
constexpr Unit kNumberUnits[] = {{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
constexpr Unit kMinuteUnits[] = {{24 * 60, "DAY"}, {60, "HR"}, {1, "MIN"}};

/// None for a text that is no counter.
std::optional<int> CountOn(std::string_view counter, LocalTime today) {
    if (counter.empty()) return 0;
    std::vector<std::string> pieces = Split(counter, ':');
    if (pieces.size() != 2) return std::nullopt;
    // The number is read only when the date matches. On 5 March 2024 "20240304:x" therefore counts
    // 0 and is a valid old counter, while "20240305:x" is none.
    return pieces[0] == CommUtil::DateToStr(today) ? ParseNumber<int>(pieces[1]) : 0;
}

/// At least two numbers, or none when the text has no digit.
std::vector<int> VersionIn(std::string_view text) {
    std::vector<int> version;
    std::size_t start = text.find_first_of(kDigits);
    if (start == std::string_view::npos) return version;
    text.remove_prefix(start);
    // "v2.10.1-beta" is cut to "2.10.1" and gives 2, 10, 1. A piece that is no number counts 0.
    for (const std::string& number : Split(text.substr(0, text.find_first_not_of("0123456789.")), '.')) {
        version.push_back(ParseNumber<int>(number).value_or(0));
    }
    // Vectors compare number by number, and a shorter one is less when the rest is equal. The
    // added 0 makes "2" equal to "2.0".
    if (version.size() == 1) version.push_back(0);
    return version;
}

}  // namespace

namespace CommUtil {

std::string DateToStr(LocalTime date) {
    return FormatTime(date, "yyyyMMdd");
}

bool IsWorkDay(LocalTime date) {
    // ISO weekdays run from Monday as 1 to Sunday as 7, so one comparison is enough.
    return std::chrono::weekday(DateOf(date)).iso_encoding() <= std::chrono::Friday.iso_encoding();
}

std::string GetMonthName(int month) {
    return month >= 1 && month <= 12 ? FormatTime(MakeTime({.month = month}), "MMMM") : "";
}

std::string GetAbbreviatedMonthName(int month) {
    // A month out of range has an empty name, and cutting that is harmless and gives an empty
    // text.
    return ToUpper(GetMonthName(month).substr(0, month == kSeptember ? 4 : 3));
}

std::string CountDownTime(TimeSpan span) {
    return ReplaceAll(GameTools::FormatLeftTime(span), " ", ":");
}

int GetIntValue(std::string_view counter, LocalTime today) {
    return CountOn(counter, today).value_or(0);
}

std::string AddIntValue(std::string_view counter, LocalTime today) {
    std::optional<int> count = CountOn(counter, today);
    // On 5 March 2024 "20240305:2" becomes "20240305:3", and a day later "20240306:1". The count
    // is widened to 64 bits so that adding 1 to the largest int can't overflow.
    return count ? fmt::format("{}:{}", DateToStr(today), std::int64_t{*count} + 1) : std::string(counter);
}

int ParseCent(std::string_view amount, int fallback) {
    if (amount.empty()) return fallback;
    // Scaled as text, because 0.29 times 100 falls just short of 29.
    std::optional<double> cents = ParseNumber<double>(fmt::format("{}e2", Trim(amount)));
    // The range is tested before the cast, because converting a double that doesn't fit into an
    // int is undefined. Fractions of a cent are cut off: "1.999" gives 199.
    return cents && std::abs(*cents) < std::numeric_limits<int>::max() ? static_cast<int>(*cents) : fallback * 100;
}

std::string ShortNum(std::int64_t number, int digits) {
    for (const auto& [size, name] : kNumberUnits) {
        if (number < size) continue;
        // Adding `size` keeps the leading zeros of the remainder: 1050 leaves 50, which becomes
        // "1050" and, without its first digit and with two decimals, "05". Digits are cut, not
        // rounded, so 1999 with one decimal is "1.9K".
        std::string decimals = fmt::to_string(size + number % size).substr(1, std::max(digits, 0));
        return fmt::format("{}.{:0<{}}{}", number / size, decimals, std::max(digits, 1), name);
    }
    return fmt::to_string(number);
}

std::vector<int> GetWordSplit(std::string_view lengths) {
    std::vector<int> ends;
    for (const std::string& piece : Split(lengths, ',')) {
        std::optional<int> length = ParseNumber<int>(piece);
        if (!length) return {};
        ends.push_back(*length + (ends.empty() ? 0 : ends.back()));
    }
    // For "3,4,5" the running sums are 3, 7 and 12, and the last is dropped because it is the end
    // of the word. A single positive length stays: "5" gives 5, while "0" gives nothing.
    if (ends.size() > 1 || ends.front() <= 0) ends.pop_back();
    return ends;
}

int GetLevelStar(char star) {
    return star == '2' || star == '3' ? star - '0' : 1;
}

bool CompareStringValue(std::string_view first, std::string_view second) {
    // Numbers are compared, not characters, so "2.10" is above "2.9". An empty text on either side
    // gives false.
    return !first.empty() && !second.empty() && VersionIn(first) >= VersionIn(second);
}

bool ContainsString(std::string_view text, std::string_view part) {
    return Contains(ToUpper(ReplaceAll(text, " ", "")), ToUpper(ReplaceAll(part, " ", "")));
}

}  // namespace CommUtil

namespace XUtils {

std::int64_t GetTimeStamp() {
    return UTCDateTimeToTimeStamp(std::chrono::round<std::chrono::seconds>(Time::UtcNow()));
}

std::string GetHouseLastTime(TimeSpan span) {
    for (const auto& [size, name] : kMinuteUnits) {
        // The remainder is dropped, so 47 hours are "1DAY". A span under a minute, or below zero,
        // fits no unit and ends at the fixed text.
        std::int64_t count = span / std::chrono::minutes(size);
        if (count >= 1) return fmt::format("{}{}{}", count, name, count > 1 ? "S" : "");
    }
    return "1MIN";
}

std::vector<std::string> TryParseListString(std::string_view text, char split) {
    return text.empty() ? std::vector<std::string>() : Split(text, split);
}

bool IsOrnament(std::string_view buttonName) {
    return std::ranges::count(buttonName, '_') == 2;
}

std::string GetFurnitureRootName(std::string_view buttonName) {
    // The ornament "lampbtn_sofa_1" keeps only "lampbtn", which becomes "lamproot". With one
    // underscore "btn_sofa" becomes "root_sofa", and other names come back unchanged.
    if (IsOrnament(buttonName)) return ReplaceAll(Split(buttonName, '_').front(), "btn", "root");
    return std::ranges::count(buttonName, '_') == 1 ? ReplaceAll(buttonName, "btn_", "root_") : std::string(buttonName);
}

std::string GetOrnamentParentItemName(std::string_view itemName) {
    // "lampbtn_sofa_1" gives "sofa_1". Without an underscore `find` returns npos, adding 1 wraps
    // it to 0, and the whole name is returned.
    return std::string(itemName.substr(itemName.find('_') + 1));
}

std::string GetItemBtnTypeName(std::string_view itemName) {
    // "lampbtn_sofa_1" gives "lamp", "btn_sofa" an empty text, and a name without "btn_" comes
    // back whole.
    return std::string(itemName.substr(0, itemName.find("btn_")));
}

}  // namespace XUtils

}  // namespace pemmle
