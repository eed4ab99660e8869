/*
 * Keeps one month of daily results in a list where day 1 is at index 0, and writes it back as text
 * after changes. The methods that take a date or ask about today pass through CheckData before
 * they use the list, as it may start a new month or refuse an old one. A list that ends early
 * means that the days after it have no entry yet.
 */
#include "events/daily/daily_challenge_data.h"

#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "events/daily/daily_records.h"
#include "events/daily/daily_rules.h"
#include "framework/utils/date_time.h"

namespace pemmle {

std::optional<DailyChallengeData::Month> DailyChallengeData::Parse(const std::string& data) {
    constexpr int kLastYear = 9999;
    std::vector<int> numbers;
    for (const std::string& item : Split(data, '|')) {
        std::optional<int> number = ParseNumber<int>(item);
        // One unreadable item rejects the whole text, so a damaged record is never taken in part.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 2) return std::nullopt;

    Month parsed{numbers[0], numbers[1], {numbers.begin() + 2, numbers.end()}};
    bool isSound = parsed.year >= 1 && parsed.year <= kLastYear && parsed.month >= 1 && parsed.month <= 12 &&
                   std::ranges::all_of(parsed.days, [](int day) { return day >= kOpen && day <= kDailyStars; });
    return isSound ? std::optional(parsed) : std::nullopt;
}

void DailyChallengeData::Adopt(Month month) {
    record = std::move(month);
    starProgress = 0;
    // Missed and open days are negative and count as 0: 2, -1, 3 makes 5.
    for (int stars : record.days) starProgress += std::max(stars, 0);
}

void DailyChallengeData::Initialize() {
    const DateParts today = PartsOf(Time::LocalNow());
    Adopt(Parse(DailyRecords::DailyChallengeData()).value_or(Month{today.year, today.month, {}}));
}

std::string DailyChallengeData::GetData() const {
    std::string data = fmt::format("{}|{}", record.year, record.month);
    for (int stars : record.days) data += fmt::format("|{}", stars);
    return data;
}

void DailyChallengeData::SaveDailyChallengeData() const {
    DailyRecords::SetDailyChallengeData(GetData());
    DataManager::PlayerData().UpdateSaveDate();
}

void DailyChallengeData::SetOnlineDailyChallengeData(const std::string& data) {
    std::optional<Month> cloud = Parse(data);
    // Number puts months in one sequence across years: 2024|12 is 24300 and 2025|1 is 24301.
    if (!cloud || cloud->Number() < record.Number()) return;
    if (cloud->Number() > record.Number() || cloud->days.size() > record.days.size()) Adopt(*cloud);
    SaveDailyChallengeData();
}

bool DailyChallengeData::CheckData(LocalTime date) {
    const DateParts parts = PartsOf(date);
    // On the 4th the new list holds three missed days. Today is left out, so it still reads as
    // open.
    Month asked{parts.year, parts.month, std::vector(parts.day - 1, kMissed)};
    if (asked.Number() <= record.Number()) return asked.Number() == record.Number();
    Adopt(std::move(asked));
    // Adopt recounts starProgress but leaves this one, which would otherwise carry over from the
    // old month.
    starProgressAdd = 0;
    SaveDailyChallengeData();
    return true;
}

bool DailyChallengeData::GetTodayCanPlay() {
    const LocalTime now = Time::LocalNow();
    const int today = PartsOf(now).day;
    return CheckData(now) && (std::ssize(record.days) < today || record.days[today - 1] == kOpen);
}

int DailyChallengeData::GetCalendarsStarNumByDay(LocalTime date) {
    if (!CheckData(date)) return 0;
    const int day = PartsOf(date).day;
    const int today = PartsOf(Time::LocalNow()).day;
    if (day > today) return kOpen;
    // On the 10th, a list of seven gains days 8 and 9 as missed. It stops short of today, which
    // can still be played.
    if (std::ssize(record.days) < today - 1) {
        record.days.resize(today - 1, kMissed);
        SaveDailyChallengeData();
    }
    return std::ssize(record.days) < day ? kOpen : record.days[day - 1];
}

void DailyChallengeData::AddStarNumByDay(LocalTime date, int star) {
    const int day = PartsOf(date).day + OffsetDay;
    // A list that already reaches the day has an entry for it, which stays. Past this check the
    // resize below can only grow the list: for day 5 with three entries, day 4 becomes missed and
    // the stars go in fifth.
    if (!CheckData(date) || std::ssize(record.days) >= day) return;
    record.days.resize(day - 1, kMissed);
    record.days.push_back(star);
    starProgress += star;
    starProgressAdd = star;
    SaveDailyChallengeData();
}

}  // namespace pemmle
