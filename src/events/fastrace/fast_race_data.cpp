/*
 * Clears the stored room together with its win count, and chooses the picture or head name sent
 * with a score.
 */
#include "events/fastrace/fast_race_data.h"

#include "events/rank/insight_rank_mgr.h"

namespace pemmle {

void FastRaceData::NewActivityStart() {
    RoomId = kNone;
    LevelPass = 0;
}

std::string FastRaceData::GetPlayerHeadImage() const {
    if (std::string url = InsightRankData::HeadUrl(); !url.empty()) return url;
    // A head index of 0 or less gives "head_1".
    return fmt::format("head_{}", std::max(InsightRankData::HeadIndex(), 1));
}

}  // namespace pemmle
