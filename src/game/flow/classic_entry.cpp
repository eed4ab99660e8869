/*
 * Works out which classic level the player has reached, writes it into the shared LevelData as the
 * current one and loads its subworld. Entering then builds on that: it reads the current level
 * back, checks that it can be played, and only then picks a scene.
 */
#include "game/flow/classic_entry.h"

#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "events/tournament/weekend_rank_data.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "game/flow/map_data.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/word_data.h"

namespace pemmle::ClassicEntry {

void LoadLastClassicLevel() {
    LevelData& levels = DataManager::LevelData();
    int lastWorld = DataManager::MapData().WorldCount() - 1;
    // Worlds count from 0. With 5 worlds lastWorld is 4, so an unlocked world of 5 means
    // everything is finished, and the last level of the last subworld of world 4 is chosen
    // instead.
    bool finishedAll = levels.UnlockedWorld() > lastWorld;
    int world = finishedAll ? lastWorld : levels.UnlockedWorld();
    int subWorld = finishedAll ? Const::NUM_SUBWORLD - 1 : levels.UnlockedSubWorld();

    levels.gameMode = GameMode::Classic;
    levels.CurrentWorld = world;
    levels.CurrentSubWorld = subWorld;
    levels.CurrentLevel = finishedAll ? LevelData::LevelsInSubWorld(world, subWorld) - 1 : levels.UnlockedLevel();
    DataManager::LoadLevel(world, subWorld);
}

void EnterClassicLevel() {
    LoadLastClassicLevel();
    // A damaged level file was named to the player; the level would be empty, so they stay where they are.
    LevelData& levels = DataManager::LevelData();
    // The current level has been switched by now; a failed check holds back only the flag and the
    // change of scene.
    if (!DataManager::CanLoadLevel(levels.CurrentWorld(), levels.CurrentSubWorld())) return;
    DataManager::PlayerData().EnterClassicLevel = true;
    if (DataManager::WeekendRankData().IsDuringRank()) {
        AppFacade::GetSceneLoadManager()->LoadScene(SceneNames::kTournament);
    } else {
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kPlay);
    }
}

}  // namespace pemmle::ClassicEntry
