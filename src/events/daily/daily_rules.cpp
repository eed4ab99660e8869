/*
 * Works out the catches that each star of a level needs, and how far a month's total has come
 * along the prize track. Both start from lists in the sheet, which NumbersIn reads. Nothing is
 * stored here; callers keep the star count and pass it back in.
 */
#include "events/daily/daily_rules.h"

#include <algorithm>
#include <cmath>

#include "data/config/sheets.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

/// Items that are not numbers are passed over.
template <class Number>
std::vector<Number> NumbersIn(std::string_view list) {
    std::vector<Number> numbers;
    // A skipped item leaves no gap: "1|x|3" gives 1 and 3.
    for (const std::string& item : Split(list, '|')) {
        if (auto number = ParseNumber<Number>(item)) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

StarThresholds ThresholdsFor(int words, std::string_view levelStar, bool inTutorial) {
    // A half goes to the even neighbour.
    auto share = [words](float part) { return static_cast<int>(std::nearbyint(part * static_cast<float>(words))); };
    if (inTutorial) return {1, share(0.4f), share(0.8f)};

    std::vector<float> parts = NumbersIn<float>(levelStar);
    // The size is tested first, so the indexing stays in range. Shares must rise strictly from
    // above 0 to at most 1; items after the third are ignored.
    bool isUsable =
        parts.size() >= kDailyStars && 0 < parts[0] && parts[0] < parts[1] && parts[1] < parts[2] && parts[2] <= 1;
    if (!isUsable) parts = {0.2f, 0.5f, 0.8f};
    // Ten words with shares 0.2, 0.5 and 0.8 give 2, 5 and 8. With five words the middle share is
    // 2.5, which becomes 2.
    return {share(parts[0]), share(parts[1]), share(parts[2])};
}

int StarsAfterCatch(const StarThresholds& thresholds, int lit, int catches) {
    const bool lightsOne = lit < kDailyStars && catches >= thresholds.at(lit);
    return lightsOne ? lit + 1 : lit;
}

RewardTrack RewardTrack::FromSheet() {
    const DailyChallengeConfig_Data& row = Sheets::kDailyChallenge->First();
    RewardTrack track{NumbersIn<int>(row.rewardStar), NumbersIn<int>(row.rewardCoin)};
    // Gives every step a coin entry, zero where the sheet lists too few, so a step's index is
    // valid in both lists.
    track.coins.resize(track.stars.size());
    return track;
}

int RewardTrack::GetRewardLevel(int total) const {
    // Relies on the steps rising. With steps 10, 20 and 30, a total of 20 has reached 2, since a
    // step counts as soon as it is equalled.
    return static_cast<int>(std::ranges::find_if(stars, [total](int step) { return total < step; }) - stars.begin());
}

float RewardTrack::Fill(int total) const {
    const int reached = GetRewardLevel(total);
    if (reached == 0) return 0;
    if (reached == std::ssize(stars)) return 1;
    float onward =
        static_cast<float>(total - stars[reached - 1]) / static_cast<float>(stars[reached] - stars[reached - 1]);
    // Steps are drawn evenly spaced, whatever their star counts. With steps 10, 20 and 30, a total
    // of 15 is half way through the first of two gaps, so 0.25. A track of one step has returned
    // by now, which avoids dividing by zero.
    return (static_cast<float>(reached - 1) + onward) / static_cast<float>(stars.size() - 1);
}

}  // namespace pemmle
