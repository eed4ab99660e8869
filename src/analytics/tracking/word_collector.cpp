/*
 * Filters the words offered during a level into a short list without duplicates, and tests the
 * local clock against configured dates and hours. The constructor parses the settings once into
 * levels, dates and windows. Words enter only while collecting is on, and Update has to run each
 * frame so that the interval between offers can pass. CollectReportWord consults neither the
 * levels nor IsInDate.
 */
#include "analytics/tracking/word_collector.h"

#include "data/models/data_manager.h"
#include "engine/core/strings.h"
#include "framework/logging/logger_helper.h"
#include "framework/utils/date_time.h"

namespace pemmle {
namespace {

constexpr float kShortestInterval = 0.5f;
constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kMostWords = 101;
constexpr std::string_view kMomentFormat = "yyyyMMddHH:mm";

// Both ends count, so "1,2|3,4" gives 1, 2, 3 and 4. A range with a missing or unreadable end is
// logged and skipped, and the rest still count.
std::vector<int> ParseLevels(std::string_view ranges) {
    std::vector<int> levels;
    for (const std::string& range : Split(ranges, '|')) {
        if (range.empty()) continue;
        const auto ends = Split(range, ',');
        const auto first = ParseNumber<int>(ends[0]);
        const auto last = ends.size() > 1 ? ParseNumber<int>(ends[1]) : std::nullopt;
        if (!first || !last) {
            LoggerHelper::Error("level is not right : {}", range);
        } else if (*last > *first) {
            for (int level = *first; level <= *last; ++level) levels.push_back(level);
        }
    }
    return levels;
}

TimeSpan TimeOfDay(LocalTime time) {
    return time - DateOf(time);
}

}  // namespace

WordCollector::WordCollector() : WordCollector(DataManager::MReportWordData()) {}

WordCollector::WordCollector(const ReportWordData& settings)
    : levelList(ParseLevels(settings.ReportWordlistAbslevel)), dateList(Split(settings.ReportWordlistDate, '-')) {
    for (const std::string& window : Split(settings.ReportWordlistsHour, ',')) timeList.push_back(Split(window, '-'));
}

void WordCollector::OnInit() {
    wordList.clear();
    // As if the interval had already passed, so that the first word is not refused for coming too
    // soon.
    tick = kShortestInterval;
    collecting = false;
}

void WordCollector::Update(float deltaTime) {
    if (collecting) tick += deltaTime;
}

void WordCollector::CollectReportWord(const std::string& word) {
    if (!collecting) return;
    // Each offer restarts the clock, even one refused below: of offers at 0, 0.3 and 0.6 seconds,
    // only the first can pass.
    const float sinceLast = std::exchange(tick, 0.0f);
    if (sinceLast < kShortestInterval || word.size() < kShortestWord || wordList.size() >= kMostWords) return;
    if (std::ranges::find(wordList, word) == wordList.end()) wordList.push_back(word);
}

void WordCollector::ReportWordList() {
    wordList.clear();
}

bool WordCollector::IsInDate() const {
    if (dateList.size() < 2) return false;

    const LocalTime now = Time::LocalNow();
    for (const auto& window : timeList) {
        if (window.size() < 2) return false;
        // "20180112" and "12:00" join into "2018011212:00", the shape of kMomentFormat.
        const std::string startText = dateList[0] + window[0];
        const std::string endText = dateList[1] + window[1];
        const auto start = ParseTime(startText, kMomentFormat);
        const auto end = ParseTime(endText, kMomentFormat);
        if (!start || !end) {
            LoggerHelper::Error("datetime is error : date1 : {}  date2 : {}", startText, endText);
            return false;
        }
        const bool inDays = DateOf(*start) <= DateOf(now) && DateOf(now) <= DateOf(*end);
        // Day and hour are compared apart, so a 12:00-14:00 window opens on each day of the range
        // instead of running on from the first day to the last.
        if (inDays && TimeOfDay(*start) <= TimeOfDay(now) && TimeOfDay(now) <= TimeOfDay(*end)) return true;
    }
    return false;
}

}  // namespace pemmle
