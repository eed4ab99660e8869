// The player's record in the daily challenge.
#pragma once

#include <string>

namespace pemmle {

class DailyChallengeData {
public:
    /// Added to the day for which a result is stored. A debug option sets it.
    static inline int OffsetDay = 0;

    /// Has the home screen open the calendar once.
    static inline bool NEED_POP_PANEL = false;

    /// The stars won this month.
    int starProgress = 0;
    /// From a won challenge until the home screen has seen it.
    bool isWin = false;

    /// The calendar as it travels with the cloud progress, and the merging of one that came from there.
    std::string GetData() const { return {}; }                        // TODO(events)
    void SetOnlineDailyChallengeData(const std::string& /*data*/) {}  // TODO(events)

    bool GetTodayCanPlay() const { return true; }  // TODO(events)
};

}  // namespace pemmle
