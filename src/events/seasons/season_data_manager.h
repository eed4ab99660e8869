// The current season, a quarter of the year by the server's clock, and the crowns that silver earns in it.
#pragma once

#include <map>

#include "engine/core/time.h"
#include "engine/draw/image.h"

namespace pemmle::SeasonDataManager {

// As of the last refresh. A date before the season in which the player was last seen counts as that season.
inline UtcTime servertime;
inline int CurrentYear = 0;
inline int CurrentSeason = 1;

/// The month in which each season starts.
inline const std::map<int, int> SeasonStartDate{{1, 1}, {2, 4}, {3, 7}, {4, 10}};

/// Of the current season: "SPRING", and "Jan 1 to Mar 31".
std::string SeasonName();
std::string SeasonDates();

/// Refreshes the season. One that has ended goes into the history, and the silver starts again from 0.
void UpdateConfig();

/// The crown tier that so much silver has earned, from 0 to 15.
int GetCurrentIndex(int silverCoins);
/// From 0 to 1. Each tier has an equal share, however much silver it takes.
float GetCurrentSliderValue(int silverCoins);

/// Shows a crown in the current season's style; tier 0 hides the image.
void CrownHeadImg(Ref<Image> img, int tier);
/// Shows the crown that a score earned in some season.
void SetHistoryCrownImg(Ref<Image> img, int season, int score);

}  // namespace pemmle::SeasonDataManager
