/*
 * Slides and fades panels with tweens, on direct calls or on global events. The manager passes a
 * map event to each of its panels, whose entries choose between moving and fading. The canvas
 * controller slides the balance and also switches its object on and off. Wherever a new movement
 * starts, the earlier tween of that kind is killed first, so the latest request wins.
 */
#include "ui/widgets/animation_status.h"

#include <set>

#include "engine/layout/fields.h"
#include "framework/events/global_events.h"

namespace pemmle {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kQuickSlideTime = 0.3f;

void SetLocalX(const Ref<SceneObject>& object, float x) {
    if (object) object->SetLocalPosition({x, object->LocalPosition().y});
}

/// How a panel answers "MapPanelAnim" for one type.
struct ElementAnim {
    void Describe(Fields& fields) {
        fields("type", type);
        fields("AnimType", animType);
    }

    // Entries for other panel types do nothing. Two entries for one type both run, so a panel can
    // move and fade together.
    void Anim(BaseElementUI& ui, PanelType panel, bool in) const {
        if (panel != type) return;
        if (animType == UiElementAnimType::Move) return in ? ui.MoveIn() : ui.MoveOut();
        return in ? ui.FadeIn() : ui.FadeOut();
    }

    PanelType type = PanelType::Activity;
    UiElementAnimType animType = UiElementAnimType::Move;
};

enum class UiElementEnum { Coin, Rank, pig, setting };

struct UiElement {
    void Describe(Fields& fields) {
        fields("TypeElement", typeElement);
        fields("UiElementClass", panel);
        fields("ElementAnims", anims);
    }

    UiElementEnum typeElement = UiElementEnum::Coin;
    Ref<BaseElementUI> panel;
    std::vector<ElementAnim> anims;
};

/// Moves and fades a scene's side panels. Of several elements of one type, only the first counts.
class BaseUIManager : public Component {
public:
    void Describe(Fields& fields) override { fields("Uis", uis); }

protected:
    void OnStart() override {
        std::set<UiElementEnum> seen;
        // `insert` reports false for a type already seen, so Coin, Rank, Coin loses its third
        // element. This comes before the listener is added, so the handler works on the reduced
        // list.
        std::erase_if(uis, [&](const UiElement& element) { return !seen.insert(element.typeElement).second; });
        EventDispatcher::AddEventListener(GlobalEvents::MapPanelAnim, {this, &BaseUIManager::OnPanelAnim});
    }

private:
    void OnPanelAnim(PanelType type, bool in) {
        for (const UiElement& element : uis) {
            if (!element.panel) continue;
            for (const ElementAnim& anim : element.anims) anim.Anim(*element.panel, type, in);
        }
    }

    std::vector<UiElement> uis;
};

}  // namespace

PEMMLE_COMPONENT(BaseUIManager);
PEMMLE_COMPONENT(AnimationStatus);
PEMMLE_COMPONENT(BaseElementUI);
PEMMLE_COMPONENT(TogetherCanvasController);

void AnimationStatus::Describe(Fields& fields) {
    fields("OutScreenPos", OutScreenPos);
    fields("GameStartDelay", GameStartDelay);
}

void AnimationStatus::SlideTo(Vec2 position, float delay) {
    // Also ends a slide that is still waiting out its delay, so a hide soon after a delayed show
    // is not undone by it.
    slide.Kill();
    slide = Tween::MoveLocal(this, position, kSlideTime).Delay(delay);
}

void AnimationStatus::JumpTo(Vec2 position) {
    // A slide left running would carry the panel away from this position again.
    slide.Kill();
    Object().SetLocalPosition(position);
}

void BaseElementUI::Describe(Fields& fields) {
    fields("movedruTime", moveDuration);
    fields("fadedruTime", fadeDuration);
    fields("startPositionX", startPositionX);
    fields("endPositionX", endPositionX);
}

void BaseElementUI::MoveTo(float x) {
    // Movement and fading have a tween each, so starting one does not stop the other.
    moveTween.Kill();
    moveTween = Tween::MoveLocalX(this, x, moveDuration);
}

void BaseElementUI::FadeTo(float alpha) {
    fadeTween.Kill();
    fadeTween = Tween::Fade(Object(), alpha, fadeDuration);
}

void TogetherCanvasController::Describe(Fields& fields) {
    fields("rubyBalanceTrans", rubyBalanceTrans);
    fields("scoreTrans", scoreTrans);
    fields("ButtonSetting", buttonSetting);
    fields("hiddenX", hiddenX);
}

void TogetherCanvasController::OnStart() {
    using Self = TogetherCanvasController;
    EventDispatcher::AddEventListener(GlobalEvents::RubyBalanceSet, {this, &Self::OnSetRubyBalance});
    // Alpha 0 slides the balance out; another value, even 0.1, slides it in.
    EventDispatcher::AddEventListener(GlobalEvents::MapAlphaChange, {this, &Self::OnMapAlphaChange});
    EventDispatcher::AddEventListener(GlobalEvents::OnHideScoreSlide, {this, &Self::OnHideScoreSlide});
}

void TogetherCanvasController::OnSetRubyBalance(bool show, bool atOnce) {
    // A hide still under way would end by switching the balance off, even after a new show.
    slide.Kill();
    if (!rubyBalanceTrans) return;
    float x = show ? 0 : hiddenX;
    // Switched on before it moves, so that the slide in can be seen.
    if (show) rubyBalanceTrans->SetActive(true);
    if (atOnce) {
        SetLocalX(rubyBalanceTrans, x);
        if (!show) PutBalanceAway();
        return;
    }
    slide = Tween::MoveLocalX(rubyBalanceTrans, x, show ? kSlideTime : kQuickSlideTime);
    // Put away only when the slide has ended, or the balance would vanish at its start.
    if (!show) slide.OnComplete({this, &TogetherCanvasController::PutBalanceAway});
}

void TogetherCanvasController::PutBalanceAway() {
    // Checked again, because the object may have gone during the slide.
    if (rubyBalanceTrans) rubyBalanceTrans->SetActive(false);
}

void TogetherCanvasController::OnHideScoreSlide() {
    // Unlike the balance, the score jumps without a tween and stays active.
    SetLocalX(scoreTrans, hiddenX);
}

}  // namespace pemmle
