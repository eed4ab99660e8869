// The magnet: a chosen tile leaves with the others that complete its set, wherever those lie.
#pragma once

#include "engine/scene/routine.h"
#include "game/tile/board/pos_data.h"

namespace pemmle {

class UITileGame;

/// Where the chosen tile of a set stands while the others gather beside it, `step` apart: where it is, unless that
/// would put a tile of the set partly off `screen`. The first partner goes to its left and the second to its right.
Vec2 GatheringPlace(Vec2 chosen, Vec2 tileSize, float step, std::size_t partners, const Rect& screen);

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
    void StoreWinIfDecided();
    void CheckEnd();

    UITileGame& uiTileGame;
};

}  // namespace pemmle
