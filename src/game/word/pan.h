// The letter wheel under the board.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Animator;
class BaseGame;
class Image;
class LineDrawer;
class Text;
class TextPreview;

class PanLetter : public Component {
public:
    void Describe(Fields& fields) override;

    /// At rest and out of sight, until `Show`.
    void Reset(std::string newLetter, float fontSize, float discSize);
    void Show();
    void IsSelected(bool isSelected);
    void RightLettersEffect();
    void WrongLettersEffect();

    std::string letter;
    Ref<Text> letterText;
    Ref<Image> backImage;  ///< the disc behind a selected letter

private:
    Ref<Animator> ani;
    Color normalColor;
    Tween scaling, shaking, flashing;
};

class Pan : public Component {
public:
    void Describe(Fields& fields) override;

    /// Places a level's letters, in a random order. They stay unseen until `PlayLetterAppearAni`.
    void Load(BaseGame& game, const std::string& word);
    /// Then lets the player swipe, and starts the level's tutorial if it has one.
    void PlayLetterAppearAni();
    /// Since the letters have all appeared, until they are taken away.
    bool LettersShown() const { return lettersShown; }
    /// Takes the letters away.
    void ClearToReStart();
    void RestartPan();

    /// Hands a swiped word to the board. The verdict is acted out before this returns.
    void CheckWord(const std::string& word);
    void Shuffle();
    /// Puts every letter in its place at once.
    void SetInitLetterPosition();
    /// The level is complete.
    void ReportWordList();
    /// Until the idle nudge is due, while the player can see the pan.
    double StillFor() const override;

    std::vector<Ref<PanLetter>> panLettersList;
    /// When not empty, the only word that can be swiped.
    std::string fixedAnswer;
    Ref<LineDrawer> lineDrawer;
    Ref<TextPreview> textPreview;
    Ref<SceneObject> centerPoint;  ///< holds the disc, the line and the letters
    Ref<Image> deskImage;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    Routine ShowLetters();
    Routine GatherAndSpread();
    void OnSettingPanelSetLineDrawer(bool panelIsShow);
    void RightAnswer();
    void ExistAnswer();
    void WrongAnswer();
    void TriggerRightLetterEffect() const;

    Ref<BaseGame> gamePtr;
    Ref<Animator> tipsPanAnim;
    /// Where each letter of `panLettersList` rests.
    std::vector<Vec2> letterLocalPositions;
    Curve inCurve, outCurve;
    RoutineHandle shuffling;
    bool lettersShown = false;
    float waitTime = 0;  ///< since the last touch
};

}  // namespace pemmle
