// Picks and holds the level to play.
#pragma once

#include "data/models/model_slot.h"
#include "engine/core/action.h"
#include "framework/commands/command_binder.h"
#include "game/word/game_level.h"

namespace pemmle {

class GameLevelData : public Tracked {
public:
    /// Picks the current classic level and calls `done` at once, or loads the daily level that is due and calls it
    /// then.
    void LoadGameLevel(Action<> done = {});
    /// From the subworld that is loaded. A level that is not there is logged, and leaves an empty one.
    void LoadClassicGameLevel(int world, int subWorld, int level);
    /// Calls back once the file has arrived, or has failed to, which leaves an empty level.
    void LoadDailyGameLevel(int dailyLevel, Action<> callBack, bool guide);
    void LoadData(GameLevel level);

    std::string word;  ///< the pan's letters
    std::vector<std::string> answerList;
    GameLevel gameLevel;

private:
    void LoadDailyLevel(Action<> done);
};

namespace DataManager {
/// The level to play, once `LoadGameLevel` has picked it.
inline constexpr ModelSlot<GameLevelData> gameLevelData;
}  // namespace DataManager

/// At start-up, loads the subworld of the newest level.
class LoadLevelCommand : public ICommand {
public:
    void Execute() override;
};

}  // namespace pemmle
