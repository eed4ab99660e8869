// Short-lived things that the play page shows over its tiles. Each removes itself.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace pemmle {

class Animator;
class Image;

/// Stands in for a tile while it turns over.
class FlipEffectController : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(Asset<Sprite> picture);
    /// Positive turns the face up.
    void PlayAnim(bool isPositive);

private:
    Ref<Image> icon;
    Ref<Animator> m_animator;
};

/// Lasts as long as the particles on its object and below it.
class TileGameEffect : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Its particles stand still while it is hidden, and so does its time.
    Routine DestroyWhenPlayed(float left);

    float duration = 0;
    float played = 0;
    double shownSince = 0;
};

/// A picture that waits, flies along a curve and disappears.
class UIFlyObject : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without `destination` it flies to the layout's `target`. `onDestroy` comes `destroyTime` after the start.
    void DoFly(Ref<SceneObject> destination, Action<> flyComplete = {}, Action<> onDestroy = {});
    void SetSprite(Asset<Sprite> picture);

private:
    Routine Fly(std::vector<Vec2> path, Action<> flyComplete);

    Curve ease;
    Ref<SceneObject> control, target, obj;
    float flyTime = 0.5f;
    float destroyTime = 5;
    float showTimeBeforeFly = 0;
    float targetScale = 1;
};

}  // namespace pemmle
