/*
 * Turns configuration strings, time stamps and level indices into values the game can use. Number
 * parsing goes through NumberOrZero, which logs a bad text and goes on with 0, and the list
 * parsers call TryParseInt for each number. Time-left texts treat a negative span as zero before
 * it is split into parts. Apart from the screen and device checks, results depend on the arguments
 * alone, and failures show up in the log.
 */
#include "framework/utils/x_utils.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "platform/device/device.h"

namespace pemmle {
namespace {

// Read as seconds this lies in the year 2286, read as milliseconds in April 1970, so present-day
// stamps of either kind fall on the right side of it.
constexpr std::int64_t kFirstMillisecondStamp = 10'000'000'000;
/// The last second of the year 9999. Stamps come from servers, so they are held to what a date can show.
constexpr std::int64_t kLastStamp = 253'402'300'799;

constexpr Color kDefaultColor = Color::FromRgb(0x8BA0EF);
constexpr std::size_t kColorDigits = 6;

constexpr std::size_t kLongestErrorType = 20;
constexpr std::size_t kCutErrorType = 18;

constexpr int kSubworldsPerWorld = 5;
constexpr int kLevelsPerSubworld = 18;
constexpr int kLevelsInFirstSubworld = 12;

constexpr Vec2 kNotchedScreen{1125, 2436};
constexpr std::array kNotchedModels{"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,6", "iPhone11,4"};

std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    // This lets a list end with its separator, or repeat it, without producing an empty item.
    std::erase(pieces, "");
    return pieces;
}

template <class Number>
Number NumberOrZero(std::string_view text, std::string_view caller) {
    std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) Log::Error("{} failed! string: {}", caller, text);
    return number.value_or(0);
}

}  // namespace

namespace XUtils {

std::int64_t UTCDateTimeToTimeStamp(UtcTime time) {
    return time.time_since_epoch() / std::chrono::seconds(1);
}

UtcTime TimeStampToUTCDateTime(std::int64_t timeStamp) {
    // 1,700,000,000,000 is taken as milliseconds and becomes 1,700,000,000. The clamp has to come
    // after this, or every millisecond stamp above the last second would be cut to the year 9999.
    if (timeStamp >= kFirstMillisecondStamp) timeStamp /= 1000;
    return UtcTime(std::chrono::seconds(std::clamp(timeStamp, -kFirstMillisecondStamp, kLastStamp)));
}

LocalTime TimeStampToDateTime(std::int64_t timeStamp) {
    return Time::ToLocal(TimeStampToUTCDateTime(timeStamp));
}

LocalTime ConvertTime(std::string_view text, LocalTime defaultTime) {
    if (text.empty()) return defaultTime;
    std::optional<LocalTime> time = ParseTime(text);
    // Only an unreadable text is logged; an empty one is an ordinary case and has already
    // returned.
    if (!time) Log::Error("try1 set by InvariantCulture fail :{}", text);
    return time.value_or(defaultTime);
}

LocalTime TryParseDateTime(std::string_view text, std::string_view format) {
    return ParseTime(text, format).value_or(DateTimeZero);
}

std::string GetLastTime(std::int64_t milliseconds) {
    const SpanParts left = PartsOf(std::max(TimeSpan(milliseconds), TimeSpan::zero()));
    return left.days >= 1 ? fmt::format("{}d:{}h left", left.days, left.hours)
                          : fmt::format("{}h:{}m left", left.hours, left.minutes);
}

int TryParseInt(std::string_view text) {
    return NumberOrZero<int>(text, "TryParseInt");
}

float TryParseFloat(std::string_view text) {
    return NumberOrZero<float>(text, "TryParseFloat");
}

std::vector<int> TryParseListInt(std::string_view text, char split) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    // A bad piece becomes 0 and is not skipped, so the positions in the result still match those
    // in the text.
    for (const std::string& piece : Split(text, split)) numbers.push_back(TryParseInt(piece));
    return numbers;
}

std::vector<PropLocalData> ParsePropListString(std::string_view text, char idCountSplit, char itemsSplit) {
    std::vector<PropLocalData> props;
    for (const std::string& item : SplitDroppingEmpty(text, itemsSplit)) {
        std::vector<std::string> pieces = SplitDroppingEmpty(item, idCountSplit);
        // With the default separators "101,2;102" gives one prop, 101 with a count of 2, and logs
        // the second item. Pieces after the second are ignored, and a repeated id stays a separate
        // entry.
        if (pieces.size() < 2) {
            Log::Error("ParsePropString: Prop format wrong!");
        } else {
            props.push_back({TryParseInt(pieces[0]), TryParseInt(pieces[1])});
        }
    }
    return props;
}

Color ConvertColor(std::string_view colorString) {
    if (colorString.empty()) return kDefaultColor;
    // Only the first six characters are used, so the alpha of an "RRGGBBAA" text has no effect.
    std::optional<Color> color = Color::Parse(fmt::format("#{}", colorString.substr(0, kColorDigits)));
    if (!color) Log::Error("ConvertColor failed! string: {}", colorString);
    return color.value_or(kDefaultColor);
}

std::string NumberToOrdinal(int number) {
    constexpr std::array kSuffixes{"th", "st", "nd", "rd"};
    int lastDigit = number % 10;
    // The tens digit decides first: 112 has a 1 there and is "112th", while 23 is "23rd".
    bool isTeen = number / 10 % 10 == 1;
    // A negative number has a negative remainder, so the test for less than 0 keeps the index
    // within the four suffixes.
    return fmt::format("{}{}", number, kSuffixes[isTeen || lastDigit < 0 || lastDigit > 3 ? 0 : lastDigit]);
}

float GetPercent(float numerator, float denominator) {
    if (denominator != 0) return numerator / denominator;
    Log::Error("InDenominator is Zero!");
    return 1;
}

std::string GetErrorTypeStr(std::string_view errorLog) {
    if (errorLog.empty()) return "unknown";
    // Length is counted in characters and not bytes, so the cut can't fall inside a UTF-8
    // sequence. A text of 20 characters stays whole, and one of 21 is cut to 18.
    bool fits = DecodeUtf8(errorLog).size() <= kLongestErrorType;
    return fits ? std::string(errorLog) : FirstCharacters(errorLog, kCutErrorType);
}

std::string GetDailyChallengeKey(std::string_view prefix, int year, int month, int day) {
    // Year, month and day run together without separators. The zero keeps 1 November 2024,
    // "20241101", apart from 11 January, "2024111".
    return fmt::format("{}{}{}{:0{}}", prefix, year, month, day, month >= 11 ? 2 : 1);
}

int ClassicAbsLevel(int world, int subworld, int level) {
    int subworldsBefore = world * kSubworldsPerWorld + subworld;
    // The first subworld of all is shorter, with 12 levels where later ones have 18. World 1,
    // subworld 0, level 0 has five subworlds before it: 12 + 4 * 18 = 84, so it is level 85.
    int levelsBefore = subworldsBefore == 0 ? 0 : kLevelsInFirstSubworld + (subworldsBefore - 1) * kLevelsPerSubworld;
    return levelsBefore + level + 1;
}

Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float delta) {
    Vec2 way = end - begin;
    // Turning the way by a quarter gives its left side. From (0, 0) to (10, 0) with a `delta` of 2
    // the point is (5, 2); a negative `delta` bends to the right.
    return Lerp(begin, end, 0.5f) + Normalized({-way.y, way.x}) * delta;
}

bool IsOnOrNearScreen(Vec2 position, float padding) {
    Vec2 point = Screen::WorldToScreen(position);
    Vec2 size = Screen::Size();
    return point.x > -padding && point.y > -padding && point.x < size.x + padding && point.y < size.y + padding;
}

bool IsIphoneX() {
    return Screen::Size() == kNotchedScreen || std::ranges::count(kNotchedModels, Device::Model()) > 0;
}

}  // namespace XUtils

std::string GameTools::FormatLeftTime(TimeSpan span) {
    // Hours stay below 24 in the second form, because a full day switches to days and hours and
    // drops the minutes.
    const SpanParts left = PartsOf(std::max(span, TimeSpan::zero()));
    return left.days >= 1 ? fmt::format("{}d {}h", left.days, left.hours)
                          : fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

}  // namespace pemmle
