// Memory against the clock: tiles lie face down, and two equal ones that are turned up together leave. The sooner the
// board is empty, the more it pays.
#pragma once

#include "game/tile/rules/tile_game_rule_base.h"

namespace pemmle {

class TileGameFlipRule final : public TileGameRuleBase {
public:
    explicit TileGameFlipRule(UITileGame& page);

    void OnBeginOpen(bool isBack) override;
    void Init(bool isNewLevel) override;
    void Update() override;
    /// Its clock runs down smoothly while the level is played.
    double StillFor() const override;

    void BlockTap(BaseBlock& block) override;
    void OnClickGoBack() override;

    void StoreWin() override;
    Routine LevelSuccess() override;
    Routine LevelFailed(UITileSlotFullParam param) override;
    void Replay() override;

    void SaveArchive() override;
    void ClearArchive() override;

    /// Stops the clock. Props and covering pages set it.
    bool isFreeze = false;

private:
    void TryShowGuide() override;
    std::vector<PropLocalData> GetLevelReward() override;

    void CountAttempt();
    void StartClock(bool isNewLevel);
    void RunOutOfTime();
    void UncoverIfStuck();
    void AddSteps(int steps);
    void ShowRulesGuide();
    void LevelTest();

    Routine StartShuffle();
    Routine RemovePair(BlockList pair);
    Routine TurnBack(BlockList pair);

    /// Shown as a score of sorts. It never ends the level.
    int failedMoveCount = 12;
    float currentTime = 0;
    float totalTime = 0;
    float timeScale = 1;
    /// The whole second at which the time was last saved.
    int last = 0;
    /// Matched, but still on screen.
    int pairsLeaving = 0;
    bool isSuccess = false;
    bool guiding = false;
    bool inStartAnim = false;
    bool isShow = false;
};

}  // namespace pemmle
