// The arithmetic of the daily challenge: how many butterflies make a star, and what the month's stars pay.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace pemmle {

inline constexpr int kDailyStars = 3;

/// The catches at which the stars light.
using StarThresholds = std::array<int, kDailyStars>;

/// `levelStar` is the sheet's list of shares of the level's words. An unusable one gives way to a built-in list.
StarThresholds ThresholdsFor(int words, std::string_view levelStar, bool inTutorial);

/// The stars lit after one more catch, when `lit` were lit before it. A catch lights one star at most, so two stars
/// that share a threshold take two catches, even when the bar is already full.
int StarsAfterCatch(const StarThresholds& thresholds, int lit, int catches);

/// The month's prizes. Step i pays `coins[i]` when the month's total reaches `stars[i]`.
struct RewardTrack {
    static RewardTrack FromSheet();

    /// How many steps a total has reached.
    int GetRewardLevel(int total) const;
    /// How far along the track it is drawn, from 0 at the first step to 1 at the last.
    float Fill(int total) const;

    std::vector<int> stars, coins;
};

}  // namespace pemmle
