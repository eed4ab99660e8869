/*
 * Spells a level summary as event parameters, and picks the player data field that keeps one by
 * its level type.
 */
#include "analytics/datasdk/level_summary.h"

#include "data/models/data_manager.h"
#include "data/models/player_data.h"

namespace pemmle {

EventParams LevelSummary::Counters() const {
    // "coin" carries buycoin. The level number is not among these entries, so whoever needs it
    // adds it.
    return {{"leveltype", levelType}, {"spendtime", spendtime}, {"hint1", hint1},  {"hint2", hint2},
            {"hint3", hint3},         {"freecoin", freecoin},   {"coin", buycoin}, {"videocoin", videocoin}};
}

PrefData<std::string>* LevelSummary::Stored(const std::string& levelType) {
    if (levelType == "main") return &DataManager::PlayerData().BiMainCompletelevel;
    if (levelType == "daily") return &DataManager::PlayerData().BiDailyCompleteLevel;
    // An empty type also ends here, so check for null before use.
    return nullptr;
}

}  // namespace pemmle
