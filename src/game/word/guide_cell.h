// A cell for hand-made boards, such as a tutorial's mock-up. It needs no level and no pools: its effects are its own.
#pragma once

#include <string>

#include "engine/layout/layout.h"
#include "game/word/cell.h"

namespace pemmle {

class Animator;

class GuideCell : public Component {
public:
    void Describe(Fields& fields) override;

    void CellShowAni();
    void ShowCoin(float delay);
    /// The first collects a coin, stored at once; the second only takes it away.
    void SetShown();
    void SetHintShown();
    /// The letter flies in from the word preview, as letter `count` of its word.
    void AnswerAnimate(int count);
    void ShowHint(Ref<SceneObject> from, HintType type = HintType::None);
    void ShowColor();
    void ShowColorProgress();
    void ShowText();
    void HideText();
    void CellAssist();
    void DoSliderAnim();
    void CellPunch(bool isHorizontal);

    std::string letter;
    bool isShown = false;
    bool isCoin = false;
    int cellIndex = 0;
    /// Where the letter comes from, and where the coin goes.
    Ref<SceneObject> TextPreviewTrans, rubyBalance;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Routine FlyWordLetter(float delay);
    Routine FlyHintLetter(Vec2 from, HintType type);
    Routine Land();
    Routine CollectCoin();
    void ShowBankedCoin(float delay);
    void PassLevelShake();

    Ref<Text> letterText;
    Ref<SceneObject> star, flyEffect, downEffect;
    Ref<Animator> ani, AnswerImageAni;
    Asset<Layout> rubyFly;
    Tween punch;
    bool coinBanked = false;  ///< stored, and not yet shown arriving
};

}  // namespace pemmle
