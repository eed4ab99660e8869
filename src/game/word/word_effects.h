// Effects that a layout may carry: a word that folds away, coins drawn to a target, and sparks along a line.
#pragma once

#include <vector>

#include "engine/layout/layout.h"

namespace pemmle {

class CanvasGroup;
class Line;
class Particles;

/// A word on a backing, whose letters draw together and fade.
class FlyText : public Component {
public:
    void Describe(Fields& fields) override;

    /// `weight` is the width of the word's own bar.
    void SetWord(const std::string& str, float weight);
    /// Both actions run once, as the letters meet.
    void DoGoCenter(Action<> act, Action<> complete) { StartRoutine(GoCenter(std::move(act), std::move(complete))); }
    void ShowEffects() { circleEffect->SetActive(true); }
    void EffectDoRotate();
    void EffectDoScaleZero() { Destroy(Object()); }

private:
    Routine GoCenter(Action<> act, Action<> complete);

    Ref<SceneObject> circleEffect, content, BackgroundImage;
    Ref<CanvasGroup> BackgroundCanvasgroup;
    Asset<Layout> textcell;
    std::vector<Ref<SceneObject>> textlist;
};

/// Lets its object's particles scatter, and then draws them ever faster to a target.
class CoinsEffect : public Component {
public:
    void Fly(Ref<SceneObject> target);

protected:
    void Update() override;

private:
    Ref<SceneObject> targetTransform;
    Ref<Particles> particleSys;
    bool canMove = false;
    float speed = 0;  ///< the share of the way that a coin covers in a frame
    float lift = 0;   ///< bends the way upwards at first
};

/// Makes a particle system emit from a ribbon along a line.
class LineDrawerMesh : public Component {
public:
    void Describe(Fields& fields) override;

    void Begin(const Line& line);

private:
    void DrawMesh();

    Ref<Particles> par;
    std::vector<Vec2> points;  ///< a pair for each point of the line, in the particles' space
};

}  // namespace pemmle
