#include "ui/widgets/animation_status.h"

#include "engine/layout/fields.h"
#include "framework/events/global_events.h"

namespace pemmle {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kQuickSlideTime = 0.3f;

void SetLocalX(const Ref<SceneObject>& object, float x) {
    if (object) object->SetLocalPosition({x, object->LocalPosition().y});
}

}  // namespace

PEMMLE_COMPONENT(AnimationStatus);
PEMMLE_COMPONENT(BaseElementUI);
PEMMLE_COMPONENT(TogetherCanvasController);

void AnimationStatus::Describe(Fields& fields) {
    fields("OutScreenPos", OutScreenPos);
    fields("GameStartDelay", GameStartDelay);
}

void AnimationStatus::SlideTo(Vec2 position, float delay) {
    slide.Kill();
    slide = Tween::MoveLocal(this, position, kSlideTime).Delay(delay);
}

void AnimationStatus::JumpTo(Vec2 position) {
    slide.Kill();
    Object().SetLocalPosition(position);
}

void BaseElementUI::Describe(Fields& fields) {
    fields("type", type);
    fields("animType", animType);
    fields("movedruTime", movedruTime);
    fields("fadedruTime", fadedruTime);
    fields("startPositionX", startPositionX);
    fields("endPositionX", endPositionX);
}

void BaseElementUI::OnCreate() {
    if (animType) EventDispatcher::AddEventListener(GlobalEvents::MapPanelAnim, {this, &BaseElementUI::Anim});
}

void BaseElementUI::Anim(PanelType panel, bool in) {
    if (panel != type) return;
    if (animType == UiElementAnimType::Move) return in ? MoveIn() : MoveOut();
    return in ? FadeIn() : FadeOut();
}

void BaseElementUI::MoveTo(float x) {
    moveTween.Kill();
    moveTween = Tween::MoveLocalX(this, x, movedruTime);
}

void BaseElementUI::FadeTo(float alpha) {
    fadeTween.Kill();
    fadeTween = Tween::Fade(Object(), alpha, fadedruTime);
}

void TogetherCanvasController::Describe(Fields& fields) {
    fields("rubyBalanceTrans", rubyBalanceTrans);
    fields("scoreTrans", scoreTrans);
    fields("hiddenX", hiddenX);
}

void TogetherCanvasController::OnStart() {
    using Self = TogetherCanvasController;
    EventDispatcher::AddEventListener(GlobalEvents::RubyBalanceSet, {this, &Self::OnSetRubyBalance});
    EventDispatcher::AddEventListener(GlobalEvents::MapAlphaChange, {this, &Self::OnMapAlphaChange});
    EventDispatcher::AddEventListener(GlobalEvents::OnHideScoreSlide, {this, &Self::OnHideScoreSlide});
}

void TogetherCanvasController::OnSetRubyBalance(bool show, bool atOnce) {
    slide.Kill();
    float x = show ? 0 : hiddenX;
    if (atOnce) return SetLocalX(rubyBalanceTrans, x);
    slide = Tween::MoveLocalX(rubyBalanceTrans, x, show ? kSlideTime : kQuickSlideTime);
}

void TogetherCanvasController::OnHideScoreSlide() {
    SetLocalX(scoreTrans, hiddenX);
}

}  // namespace pemmle
