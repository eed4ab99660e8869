// Ways for a layout to show scores, and the keeper of the score that older versions stored.
#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Sprite;
class Text;

/// Writes the all-time total into its object's text.
class Score : public Component {
protected:
    void OnStart() override;
};

/// Shows the score with which the level begins.
class ScoreComp : public Component {
public:
    void Describe(Fields& fields) override;

    int OldScore = 0;

protected:
    void OnStart() override;

private:
    Ref<Text> scoreText;
};

/// Pops up a picture of the points just won.
class ScoreUI : public Component {
public:
    static inline Ref<ScoreUI> instance;

    void Describe(Fields& fields) override;

    void ShowComboScore(int score) { StartRoutine(PopUp(score)); }
    void ShowExtraWordScore(int score) { StartRoutine(PopUp(score)); }

protected:
    void OnCreate() override { instance = this; }

private:
    Routine PopUp(int score);

    std::vector<Asset<Sprite>> scoreImage;  ///< for 1 to 6, 9, 10, 12 and 15 points
};

class ScoreController : public Component {
public:
    static constexpr char KEY[] = "EN_Score";
    static constexpr int NormalScore = 5;
    static inline Ref<ScoreController> Instance;
    static inline Signal<> onScoreChanged;

    /// A player without a score gets `NormalScore` for each level passed.
    static void CountLastScore();
    static void AddScore(int score);
    static int GetScore();

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace pemmle
