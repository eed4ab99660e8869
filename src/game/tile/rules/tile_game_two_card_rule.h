// Pairs on an open board: two equal free tiles leave together, and the level cannot be lost. No play mode has it yet.
#pragma once

#include "game/tile/rules/tile_game_rule_base.h"

namespace pemmle {

class TileGameTwoCardRule final : public TileGameRuleBase {
public:
    explicit TileGameTwoCardRule(UITileGame& page);

    void OnBeginOpen(bool isBack) override;
    void BlockTap(BaseBlock& block) override;
    void ClearArchive() override;

private:
    void TryShowGuide() override;

    Routine RemovePair(BlockList pair);
    Routine Refuse(BlockList pair);

    Routine LevelDataTestOperation();
    bool RemoveFreePairs();
    bool RemoveAsMagnetWould();
};

}  // namespace pemmle
