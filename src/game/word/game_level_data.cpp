#include "game/word/game_level_data.h"

#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "game/flow/classic_entry.h"
#include "game/word/word_data.h"

namespace pemmle {

void GameLevelData::LoadClassicGameLevel(int world, int subWorld, int level) {
    const GameLevel* found = DataManager::GetGameLevel(world, subWorld, level);
    if (!found) Log::Error("Level {} of subworld {}_{} is not loaded", level, world, subWorld);
    LoadData(found ? *found : GameLevel());
}

void GameLevelData::LoadDailyGameLevel(int dailyLevel, Action<> callBack, bool guide) {
    std::string address =
        fmt::format(fmt::runtime(guide ? Const::GuideDailyLevelText : Const::DailyLevelText), dailyLevel);
    auto arrived = [this, address, callBack](Asset<TextAsset> file) {
        std::optional<LevelLayout> layout = file ? TryFromJson<LevelLayout>(file->text) : std::nullopt;
        if (!layout) DataManager::TellLevelFileDamaged(address, file ? "cannot be read" : "is missing");
        LoadData(layout ? GameLevel(*layout) : GameLevel());
        DataManager::WordData().DailyGamelevel = gameLevel;
        callBack();
    };
    ResMgr::LoadAsync<TextAsset>(address, {this, arrived});
}

void GameLevelData::LoadData(GameLevel level) {
    word = level.letter;
    answerList = level.Answers();
    gameLevel = std::move(level);
}

void LoadLevelCommand::Execute() {
    ClassicEntry::LoadLastClassicLevel();
}

}  // namespace pemmle
