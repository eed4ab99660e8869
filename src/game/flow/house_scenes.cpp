/*
 * Answers both questions by scanning the scenes sheet against the player's level data, and keeps
 * nothing between calls.
 */
#include "game/flow/house_scenes.h"

#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"

namespace pemmle {

bool HouseScenes::HasSceneUnlock(int absLevel) {
    return std::ranges::any_of(Sheets::kScenes->dataList, [&](const Scenes_Data& room) {
        return DataManager::LevelData().DynamicLevel(room.LEVEL) == absLevel;
    });
}

int HouseScenes::GetMaxUnlockSceneId() {
    const int reached = DataManager::LevelData().CurrentAbsLevel();
    const Scenes_Data* last = nullptr;
    for (const Scenes_Data& room : Sheets::kScenes->dataList) {
        // The rows need not be sorted, and on a tie the later row wins: levels 5, 9, 9 with 9
        // reached give the third row.
        if (room.LEVEL <= reached && (!last || room.LEVEL >= last->LEVEL)) last = &room;
    }
    return last ? last->ID : 0;
}

}  // namespace pemmle
