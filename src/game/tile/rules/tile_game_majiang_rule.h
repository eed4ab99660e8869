// Mahjong solitaire: two equal tiles leave together, if nothing lies on them and each has a free side.
#pragma once

#include "game/tile/rules/tile_game_rule_base.h"

namespace pemmle {

class TileGameMajiangRule final : public TileGameRuleBase {
public:
    explicit TileGameMajiangRule(UITileGame& page);

    void OnBeginOpen(bool isBack) override;
    void Init(bool isNewLevel) override;
    void BlockTap(BaseBlock& block) override;
    void StoreWin() override;
    Routine LevelSuccess() override;
    void Replay() override;

    /// Whether the tile has a free side. What lies on it plays no part.
    static bool CheckCanSelect(const BaseBlock& block, const BlockList& blocks);
    /// Whether a pair can be picked.
    bool CheckCanFinish() const;
    /// Whether the board can only end in a win: it is empty, or stuck with so few tiles that they clear themselves.
    bool IsWon() const;
    /// In the frame of a removal, so that a close while the tiles leave keeps the win.
    void StoreWinIfDecided();
    /// After a removal has been shown: wins, loses or clears the last few tiles, when no pair is left to pick.
    void CheckEnd();
    /// The draw order of this mode, in which each tile hides the edge of those above it and to its left.
    void SortBlock();
    /// Gives tiles that have just been made the look and the order of this mode.
    void AfterRestore();
    /// Whether a removed pair is still in the air.
    bool IsMove() const { return pairsInTheAir > 0; }

private:
    void TryShowGuide() override;

    void Shake(BaseBlock& block);
    void HideHintOf(const BaseBlock& block);
    void ReDealUntilPlayable(int dealsLeft);

    Routine Clap(BlockList pair);
    Routine AutoFinish();

    int pairsInTheAir = 0;
    bool autoFinish = false;
};

}  // namespace pemmle
