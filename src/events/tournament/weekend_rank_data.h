// The player's place in the weekend tournament.
#pragma once

#include "data/storage/pref_data.h"

namespace pemmle {

class WeekendRankData {
public:
    void Initilize() {}  // TODO(events)

    PrefData<int> LevelProgressStar{"week_rank_progress_star"};
    PrefData<int> Star{"weekrank_star"};
    PrefData<bool> IsDuringRank{"weekrank_is_start"};
    PrefData<bool> CollectStarGuideShown{"weekrank_guide_collect_star"};
};

}  // namespace pemmle
