// The counter of the stars collected in a tournament level.
#pragma once

#include "engine/layout/layout.h"
#include "engine/motion/tween.h"

namespace pemmle {

class Animator;
class Text;

/// How stars fly, in seconds and scales: "Add" from a word to the counter, "Get" from there into the win panel.
struct WeekRankParam {
    float AddStarFlyTime = 0.5f;
    float AddStarFlyInterTime = 0.01f;
    float AddStarFlyInterBaseTime = 0.06f;
    float AddStarStartScale = 0.4f;
    float AddStarEndScale = 0.2f;
    float AddStarScaleTime = 0.45f;
    float AddStarAniWaitTime = 0.3f;

    float GetStarFlyTime = 0.5f;
    float GetStarFlyInterTime = 0;
    float GetStarFlyInterBaseTime = 0.1f;
    float GetStarStartScale = 0.21f;
    float GetStarEndScale = 0.3f;
    float GetStarScaleTime = 0.3f;
};

class WeekRankStarComp : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the stored count at once.
    void UpdateContent();
    /// Flies stars in from a point of the world. The count follows when they have landed.
    void AddStar(Vec2 from, int star);
    /// Counts down to 0.
    void PlayEndAni(float duration) { CountTo(0, duration); }
    /// Counts up to the tournament's total, into which the level's stars have gone.
    void ShowTotal(int total, float duration) { CountTo(total, duration); }

    /// For the win: moves out of the panel's way, and above it.
    void SetParent(Ref<SceneObject> parent);
    void ResetParent();

    Asset<Layout> StarPrefab;
    Ref<SceneObject> starTrans;
    WeekRankParam timing;

protected:
    void OnStart() override;

private:
    Routine FlyStar(int star, Vec2 from);
    void CountTo(int stars, float seconds);
    void Show(int stars) const;

    Ref<Text> starCount;
    Ref<Animator> ani;
    Ref<SceneObject> winSpot;

    int curStar = 0;
    Tween counting;
    Ref<SceneObject> originalParent;
    Placement originalPlace;
};

}  // namespace pemmle
