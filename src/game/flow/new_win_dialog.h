// The panel that closes a won classic or tournament level. It is part of the play scene (the piece `WinPanel`), not a
// window. It banks the score, pays for extra words, opens the chest at the end of a subworld and leads on.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

class Animator;
class Canvas;
class CanvasGroup;
class Image;
class Text;

class NewWinDialog : public Component {
public:
    // These describe the level that was won, while `LevelData` already points at the next.
    static inline bool isLastLevel = false;  ///< it was the newest
    static inline bool isSubWorldLastLevel = false;
    static inline bool IsToumament = false;

    void Describe(Fields& fields) override;

    /// Shows the panel, once for each win.
    void Init();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool HasChest() { return isLastLevel && isSubWorldLastLevel; }

    // Setting up
    void BankStars();
    void BankScore();
    void ShowResults();
    void ShowButtons();
    void RaiseCoinDisplay();
    void ShowProgress(int passed) const;
    void ShowScore(int score) const;
    void ShowBonus(int coins) const;
    void ShowChestCoins(int coins) const;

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

    Ref<Animator> Ani;
    Ref<CanvasGroup> ContentCanvasGroup, m_extraCanvasGroup;
    Ref<Text> ScoreText, BonusText, LvCompleteText, LvProgressText, NextLevelText, giftcountText, m_bigWinDescription;
    Ref<Image> ProgressImage;
    Ref<SceneObject> GiftBoxObject, giftImage, openBoxEffect, ToumamentObject;
    Ref<Text> starText;
    Ref<SceneObject> btnGroup, VideoButton, nextBtn, claimBtn, claimText;
    /// The features' entries, which appear with the buttons.
    Ref<SceneObject> entries, tileGameEntrance;
    float m_coinDuration = 0.6f;  ///< of one bonus coin's flight
    float m_totalTime = 0.8f;     ///< over which the bonus coins leave

    Ref<Canvas> coinDisplayLayer;
    int star = 0;
    int bonusCoins = 0;
    int yetScore = 0;
    int currentScore = 0;
    /// In the subworld just played, this level included.
    int levelsPassed = 0;
    int levelCount = 1;
    int subworldRewardRate = 1;
};

}  // namespace pemmle
