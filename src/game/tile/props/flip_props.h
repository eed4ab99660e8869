// The props of the flip mode. How many tiles or seconds each is good for is `Param1` of its row in the item sheet.
#pragma once

#include "engine/scene/routine.h"

namespace pemmle {

class TileGameFlipRule;
class UITileGame;

namespace FlipHint {

/// Lets a few hidden faces show through their backs. With none left to show, nothing is spent.
void DoAction(UITileGame& page);

}  // namespace FlipHint

/// Stops the clock for a while.
class TimeFreeze {
public:
    explicit TimeFreeze(UITileGame& page) : uiTileGame(page) {}

    void DoAction();
    bool IsInUse() const { return freezing.IsRunning(); }

private:
    UITileGame& uiTileGame;
    RoutineHandle freezing;
};

/// Turns every hidden tile up for a while, with the clock stopped.
class FlipShowBlock {
public:
    explicit FlipShowBlock(UITileGame& page) : uiTileGame(page) {}

    void DoAction();
    /// The look at the board with which a level starts. Answers how long it takes.
    float DoActionFree();
    bool IsInUse() const { return showing.IsRunning(); }

private:
    Routine Show(float faceUpTime);

    UITileGame& uiTileGame;
    RoutineHandle showing;
};

}  // namespace pemmle
