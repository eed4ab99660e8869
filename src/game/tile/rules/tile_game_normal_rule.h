// Three of a kind: tapped tiles go to the bar, where three equal ones clear. A full bar loses the level.
#pragma once

#include <deque>

#include "game/tile/rules/tile_game_rule_base.h"

namespace pemmle {

class TileGameNormalRule final : public TileGameRuleBase {
public:
    explicit TileGameNormalRule(UITileGame& page);

    void Init(bool isNewLevel) override;
    void Update() override;
    double StillFor() const override;
    void OnClose() override;

    bool CheckOnTap() const override;
    void BlockTap(BaseBlock& block) override;
    bool CheckFailure() override;

    void StoreWin() override;
    Routine LevelSuccess() override;
    Routine LevelFailed(UITileSlotFullParam param) override;
    void Replay() override;

    float GetRecallBlockScale() const override;

private:
    void TryShowGuide() override;

    bool IsBarFull() const;
    /// No tile is left but those of complete groups, which clear themselves.
    bool IsDecided() const;
    bool IsCleared() const;
    void SendToBar(BaseBlock& block);
    void QueueCompleteGroup(int face);
    void ClearNextGroup();
    void LevelTestStep();

    /// Complete groups that wait for their last tile to land.
    std::deque<BlockList> needDestroyBlock;
    bool levelTestUseEliminate = false;
    bool levelTestUseWithdraw = false;
};

}  // namespace pemmle
