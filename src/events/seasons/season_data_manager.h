// The current season: a quarter of the year, by the server's clock.
#pragma once

#include <map>

#include "engine/core/time.h"

namespace pemmle::SeasonDataManager {

// As of the last refresh. TODO(events): refresh them.
inline UtcTime servertime;
inline int CurrentYear = 0;
inline int CurrentSeason = 1;

/// The month in which each season starts.
inline const std::map<int, int> SeasonStartDate{{1, 1}, {2, 4}, {3, 7}, {4, 10}};

}  // namespace pemmle::SeasonDataManager
