// A classic level: its title, its saved progress, its coin word and its win sequence.
#pragma once

#include "game/word/base_game.h"

namespace pemmle {

/// Only the newest level keeps progress and shows coins. A replay leaves that level's record alone.
class ClassicGame : public BaseGame {
public:
    using BaseGame::NewFindCellOperation;

    void Restart() override;
    void CheckComplete() override;
    void NewFindCellOperation(const CellList& cells) override;

protected:
    void OnGameComplete() override;
    void OnMoveEnded() override;
    void SaveLevelProgress() override;

private:
    void LoadLevelProgress();
    void ShowCoinWord();
    void PutCoinOn(int cell);
    Routine WinSequence();

    bool winToStore = false;  ///< the move under way has won the level
};

}  // namespace pemmle
