// The player's record in the daily challenge.
#pragma once

namespace pemmle {

class DailyChallengeData {
public:
    /// Has the home screen open the calendar once.
    static inline bool NEED_POP_PANEL = false;

    /// The stars won this month.
    int starProgress = 0;

    bool GetTodayCanPlay() const { return true; }  // TODO(events)
};

}  // namespace pemmle
