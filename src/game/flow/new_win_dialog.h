// The panel that closes a won classic or tournament level. It is part of the play scene (the piece `WinPanel`), not a
// window. It shows what the win paid (`WinSettlement`), opens the chest at the end of a subworld and leads on.
#pragma once

#include "engine/scene/scene_object.h"
#include "game/flow/win_settlement.h"

namespace pemmle {

class Animator;
class Canvas;
class CanvasGroup;
class Image;
class Text;

class NewWinDialog : public Component {
public:
    /// Set by the play scene at the level's last word.
    static inline WonLevel won;

    void Describe(Fields& fields) override;

    /// Shows the win that was banked at the level's last word (`settledWin`), once for each win.
    void Init();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowResults();
    void ShowButtons();
    void RaiseCoinDisplay();
    void ShowProgress(int passed) const;
    void ShowScore(int score) const;
    void ShowBonus(int coins) const;
    void ShowStars(int stars) const;
    void ShowChestCoins(int coins) const;
    void ShowHeldCoins(int coins, float delay);

    // The celebration
    Routine PlayAnimation();
    Routine PlayClip(std::string name, float pause = 0);
    Routine FlyStars();
    Routine PayBonus();
    Routine FillProgress();

    // The chest's video
    void VideoButtonClick();
    void OnVideoFinished();
    void OnVideoClosed();

    // Leaving
    void NextClick();
    Routine PayChest();
    bool OnBackPressed();

    Ref<Animator> ani;
    Ref<CanvasGroup> content, bonusGroup;
    Ref<Text> titleText, replayedText, scoreText, bonusText, starText, progressText, nextLevelText, chestCountText;
    Ref<Image> progressFill;
    Ref<SceneObject> giftBox, chestCoinsImage, openBoxEffect, starsRow;
    Ref<SceneObject> buttonGroup, videoButton, nextButton, claimButton, claimText;
    /// The features' entries, which appear with the buttons.
    Ref<SceneObject> entries, tileGameEntrance;
    float coinFlightTime = 0.6f;   ///< of one bonus coin
    float bonusSpreadTime = 0.8f;  ///< over which the bonus coins leave

    Ref<Canvas> coinDisplayLayer;
    WinSettlement settlement;
    int chestRate = 1;  ///< 2 once a video has doubled the chest
    int heldCoins = 0;  ///< stored with the win, and not yet shown on the counters
};

}  // namespace pemmle
