// Notes coins that were earned in the current level, for the reports. It credits nothing.
#pragma once

#include "analytics/tracking/prop_statistics_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"

namespace pemmle {

inline void TallyCoins(RewardLocation location, int coins) {
    int level = DataManager::LevelData().CurrentAbsLevel();
    DataManager::PropStatisticsData().AddReward(location, {.coin = coins, .isInGame = true, .level = level});
}

}  // namespace pemmle
