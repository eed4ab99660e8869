// The magnet: a chosen tile leaves with the others that complete its set, wherever those lie.
#pragma once

#include "engine/scene/routine.h"
#include "game/tile/board/pos_data.h"

namespace pemmle {

class UITileGame;

class Eliminate {
public:
    explicit Eliminate(UITileGame& page) : uiTileGame(page) {}

    /// Spends a `propID`, unless the set is incomplete.
    void DoAction(BaseBlock& block, int propID);

    /// The tiles have left the game, but are still on screen.
    bool isMagnetEliminating = false;

private:
    /// From the bar first, then from the board's lowest floor up, then from the tops of the recall stacks down.
    BlockList GetUseProp3TargetBlock(const BaseBlock& block, std::size_t count) const;
    void TakeOutOfPlay(BaseBlock& block);
    void CloseGaps();
    /// The chosen tile is the first.
    Routine PullTogether(BlockList set);
    void CheckEnd();

    UITileGame& uiTileGame;
};

}  // namespace pemmle
