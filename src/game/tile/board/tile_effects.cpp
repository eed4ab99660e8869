/*
 * Runs brief visual effects and destroys the object of each when its time is up. The flip and the
 * flight leave that to a timer, while the particle effect waits in a routine that starts with the
 * remaining time at each enabling. A flight has two clocks side by side: its routine moves and
 * then hides the picture, and the timer removes the whole object without asking how far the
 * routine has come.
 */
#include "game/tile/board/tile_effects.h"

#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

constexpr float kFlipEffectLifetime = 1.0f / 3;

}  // namespace

PEMMLE_COMPONENT(FlipEffectController);
PEMMLE_COMPONENT(TileGameEffect);
PEMMLE_COMPONENT(UIFlyObject);

void FlipEffectController::Describe(Fields& fields) {
    fields("icon", icon);
    fields("animator", m_animator);
}

void FlipEffectController::SetIcon(Asset<Sprite> picture) {
    icon->sprite = std::move(picture);
}

void FlipEffectController::PlayAnim(bool isPositive) {
    m_animator->SetInt("direction", isPositive ? 1 : -1);
    // Also while the page is covered, so that no effect outlives its time.
    Timer::Schedule(Loom::Current(), kFlipEffectLifetime, {this, [this] { Destroy(Object()); }});
}

void TileGameEffect::OnCreate() {
    for (const Ref<Particles>& particles : Object().GetAllInChildren<Particles>()) {
        // The longest-running particles decide; without any the duration stays 0.
        duration = std::max(duration, particles->TotalTime());
    }
}

void TileGameEffect::OnEnable() {
    shownSince = Time::Now();
    // An effect of 1 second that was hidden after 0.4 waits another 0.6 here, because `OnDisable`
    // adds up the time shown so far.
    StartRoutine(DestroyWhenPlayed(duration - played));
}

void TileGameEffect::OnDisable() {
    played += static_cast<float>(Time::Now() - shownSince);
}

Routine TileGameEffect::DestroyWhenPlayed(float left) {
    co_await Seconds(left);
    Destroy(Object());
}

void UIFlyObject::Describe(Fields& fields) {
    fields("ease", ease);
    fields("control", control);
    fields("target", target);
    fields("obj", obj);
    fields("flyTime", flyTime);
    fields("destroyTime", destroyTime);
    fields("showTimeBeforeFly", showTimeBeforeFly);
    fields("targetScale", targetScale);
}

void UIFlyObject::SetSprite(Asset<Sprite> picture) {
    Ref<Image> image = obj->Get<Image>();
    if (!image) return;
    image->sprite = std::move(picture);
    image->SetNativeSize();
}

void UIFlyObject::DoFly(Ref<SceneObject> destination, Action<> flyComplete, Action<> onDestroy) {
    // `destroyTime` counts from this call and not from the landing, so it must exceed
    // `showTimeBeforeFly` plus `flyTime` for the flight to be seen to its end. The defaults are 5
    // against 0 + 0.5.
    Timer::Schedule(Loom::Current(), destroyTime, {this, [this, onDestroy] {
                                                       onDestroy();
                                                       Destroy(Object());
                                                   }});
    // Both points are read once, now. A destination that moves during the wait or the flight is
    // not followed.
    Vec2 end = (destination ? destination : target)->WorldPosition();
    StartRoutine(Fly({control->WorldPosition(), end}, std::move(flyComplete)));
}

Routine UIFlyObject::Fly(std::vector<Vec2> path, Action<> flyComplete) {
    co_await Seconds(showTimeBeforeFly);
    // The scaling is not awaited, so it runs alongside the flight and takes the same time.
    if (targetScale != 1) Tween::Scale(Object(), targetScale, flyTime).Ease(ease);
    co_await Tween::Path(Object(), path, flyTime, PathType::CatmullRom).Ease(ease);
    // Hides the picture only. The object with this component stays until the timer of `DoFly`
    // fires.
    obj->SetActive(false);
    flyComplete();
}

}  // namespace pemmle
