// The current season: a quarter of the year, by the server's clock.
#pragma once

#include <map>

#include "engine/core/time.h"
#include "engine/draw/image.h"

namespace pemmle::SeasonDataManager {

// As of the last refresh. TODO(events): refresh them.
inline UtcTime servertime;
inline int CurrentYear = 0;
inline int CurrentSeason = 1;

/// The month in which each season starts.
inline const std::map<int, int> SeasonStartDate{{1, 1}, {2, 4}, {3, 7}, {4, 10}};

// TODO(events)
inline void UpdateConfig(Action<> /*callback*/ = {}) {}
inline int GetCurrentIndex(int /*silverCoins*/) {
    return 0;
}
inline void CrownHeadImg(Ref<Image> /*img*/, int /*tier*/) {}

}  // namespace pemmle::SeasonDataManager
