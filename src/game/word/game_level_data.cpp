/*
 * Chooses the level for the current mode and puts it where the game reads it. Classic levels are
 * already in memory, so their callback runs before `LoadGameLevel` returns; daily ones come from a
 * file, and theirs waits for it. Both paths end in `LoadData`, which replaces the letters, the
 * answers and the level together, and a failed load goes the same way with an empty level.
 */
#include "game/word/game_level_data.h"

#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "framework/utils/date_time.h"
#include "game/flow/classic_entry.h"
#include "game/word/word_data.h"
#include "ui/guides/guide_data.h"

namespace pemmle {
namespace {

/// The daily levels come round one a day, and the first day of 2019 had this one.
constexpr int kDailyIndexAtEpoch = 20;
constexpr DateParts kDailyEpoch{2019, 1, 1};
constexpr int kDailyCycle = Const::DailyLevelCount + 1;

struct DailyChoice {
    int index;
    bool isTutorial;
};

// Below `DailyGuideStep4` the choice is tutorial level 0, then the stored tutorial index, from 1
// up to `MaxDailyLevels` - 1. After that the date decides.
DailyChoice ChooseDailyLevel(GuideData& guide) {
    if (guide.newDailyGuideStep() < Const::DailyGuideStep4) return {0, true};
    if (guide.dailyGuideLevelIndex() == 0) guide.dailyGuideLevelIndex = 1;
    if (guide.dailyGuideLevelIndex() < Const::MaxDailyLevels) return {guide.dailyGuideLevelIndex(), true};
    int days = CalendarDaysBetween(MakeTime(kDailyEpoch), Time::LocalNow());
    // On 2 January 2019 `days` is 1 and the sum 21. With a clock 25 days before the epoch the
    // remainder is -5, since C++ keeps the sign, and `max` turns it into 0.
    return {std::max((days + kDailyIndexAtEpoch) % kDailyCycle, 0), false};
}

}  // namespace

void GameLevelData::LoadGameLevel(Action<> done) {
    LevelData& levels = DataManager::LevelData();
    if (levels.gameMode == GameMode::Daily) return LoadDailyLevel(std::move(done));
    LoadClassicGameLevel(levels.CurrentWorld(), levels.CurrentSubWorld(), levels.CurrentLevel());
    done();
}

void GameLevelData::LoadDailyLevel(Action<> done) {
    LevelData& levels = DataManager::LevelData();
    auto [index, isTutorial] = ChooseDailyLevel(DataManager::GuideData());
    // The daily reset runs only at a start, and midnight may have passed since.
    if (index != levels.DailyLevelIndex()) LevelData::ForgetDailyProgress();
    levels.DailyLevelIndex = index;
    LoadDailyGameLevel(index, std::move(done), isTutorial);
}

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
        // Copied after `LoadData`, which has just replaced `gameLevel`, and before the callback,
        // which may read it.
        DataManager::WordData().DailyGamelevel = gameLevel;
        callBack();
    };
    ResMgr::LoadAsync<TextAsset>(address, {this, arrived});
}

void GameLevelData::LoadData(GameLevel level) {
    word = level.letter;
    answerList = level.Answers();
    // `level` is moved from last, as the letters and answers are read out of it first.
    gameLevel = std::move(level);
}

void LoadLevelCommand::Execute() {
    ClassicEntry::LoadLastClassicLevel();
}

}  // namespace pemmle
