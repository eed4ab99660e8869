// The player's record in the daily challenge: the stars of each day of one month, by the device's own calendar.
// It is stored as "2024|3|2|-1|3": the year, the month, then the days from the first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace pemmle {

class DailyChallengeData {
public:
    /// What a day reads in place of its 0 to 3 stars.
    static constexpr int kMissed = -1;
    static constexpr int kOpen = -2;  ///< today without a result, or a day to come

    /// Added to the day that a result is recorded for. For debugging.
    static inline int OffsetDay = 0;
    /// Has the home screen open the calendar after a daily level.
    static inline bool NEED_POP_PANEL = false;

    /// Reads the stored record. A damaged one counts as none.
    void Initialize();

    /// The record as it travels with the cloud progress.
    std::string GetData() const;
    /// A later month replaces ours; within a month the longer list wins. A damaged copy changes nothing.
    void SetOnlineDailyChallengeData(const std::string& data);

    /// Starts the record over when `date` is in a later month. False when it is in an earlier one.
    bool CheckData(LocalTime date);
    bool GetTodayCanPlay();
    int GetCalendarsStarNumByDay(LocalTime date);
    /// A day keeps its first result.
    void AddStarNumByDay(LocalTime date, int star);

    /// The stars won this month, and those of them that the calendar has yet to show.
    int starProgress = 0;
    int starProgressAdd = 0;
    /// A daily level was just won, so the home screen's other pop-ups hold back.
    bool isWin = false;

private:
    struct Month {
        int year = 0;
        int month = 0;
        std::vector<int> days;

        int Number() const { return year * 12 + month; }
    };

    static std::optional<Month> Parse(const std::string& data);
    void Adopt(Month month);
    void SaveDailyChallengeData() const;

    Month record;
};

}  // namespace pemmle
