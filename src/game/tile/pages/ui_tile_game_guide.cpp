#include "game/tile/pages/ui_tile_game_guide.h"

#include "engine/core/screen.h"
#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/layout/layout.h"
#include "engine/motion/tween.h"
#include "ui/dialogs/input_lock_manager.h"

namespace pemmle {
namespace {

constexpr float kCloseInScale = 10;
constexpr float kCloseInTime = 0.5f;
/// From the hole's edge to the middle of the message, which leaves room for the hand.
constexpr float kBubbleDistance = 340;
/// Without a hole the message leaves the middle of the screen free.
constexpr float kPlainBubbleY = -290;

/// Fills its rectangle, but for a hole with round ends where another object lies.
class HoledShade : public Graphic {
public:
    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields("hole", hole);
    }

    /// In whole pixels, so that no seam shows between the strips.
    void Draw(Painter& painter) override {
        const Painter screen = painter.OnScreen();
        const Rect area = PixelsOf(Object());
        const Rect gap = hole->ActiveInScene() ? PixelsOf(*hole) : Rect{area.min, area.min};
        auto fill = [&](const Rect& rect) {
            if (Rect part = rect.Intersection(area); !part.Empty()) screen.DrawSprite(nullptr, part, color);
        };

        fill({area.min, {area.max.x, gap.min.y}});
        fill({{area.min.x, gap.max.y}, area.max});
        const float radius = std::min(gap.Width(), gap.Height()) / 2;
        for (float y = gap.min.y; y < gap.max.y; ++y) {
            const float intoCorner = std::max({gap.min.y + radius - y - 0.5f, y + 0.5f - gap.max.y + radius, 0.0f});
            const float inset = std::round(radius - std::sqrt(radius * radius - intoCorner * intoCorner));
            fill({{area.min.x, y}, {gap.min.x + inset, y + 1}});
            fill({{gap.max.x - inset, y}, {area.max.x, y + 1}});
        }
    }

private:
    static Rect PixelsOf(const SceneObject& object) {
        const Vec2 min = Screen::WorldToScreen(object.WorldRect().min);
        const Vec2 max = Screen::WorldToScreen(object.WorldRect().max);
        return {{std::round(min.x), std::round(min.y)}, {std::round(max.x), std::round(max.y)}};
    }

    Ref<SceneObject> hole;
};

}  // namespace

PEMMLE_COMPONENT(HoledShade);
PEMMLE_COMPONENT(UITileGameGuide);

UITileGameGuide& UITileGameGuide::Create(std::string_view address, SceneObject& page) {
    return Instantiate<UITileGameGuide>(Assets::Load<Layout>(address), page);
}

void UITileGameGuide::Describe(Fields& fields) {
    fields("mask", mask);
    fields("arrowImage", arrowImage);
    fields("bubble", bubble);
    fields("tapHint", tapHint);
    fields("messageText", messageText);
    fields.Handler("Advance", this, &UITileGameGuide::Advance);
    fields.Handler("OnClickBackground", this, &UITileGameGuide::OnClickBackground);
}

void UITileGameGuide::AddCircleGuideStep(std::string message, Ref<SceneObject> position, float diameter,
                                         Action<> action, bool isNeedBackgroundAction, bool isNeedAnimation) {
    AddGuideStep({.Message = std::move(message),
                  .MaskPositionTransform = std::move(position),
                  .MaskSize = {diameter, diameter},
                  .OnClickMaskAction = std::move(action),
                  .IsNeedBackgroundAction = isNeedBackgroundAction,
                  .IsNeedAnimation = isNeedAnimation});
}

void UITileGameGuide::AddFullScreenGuideStep(std::string message, Action<> action) {
    AddGuideStep({.Message = std::move(message),
                  .MaskPositionTransform = nullptr,
                  .OnClickMaskAction = std::move(action),
                  .IsNeedArrow = false});
}

void UITileGameGuide::StartGuide(Action<> guideFinishCallBack) {
    finishCallBack = std::move(guideFinishCallBack);
    if (guideSteps.empty()) Log::Error("Steps is null");
    StartGuideByStep(0);
}

void UITileGameGuide::StartGuideByStep(std::size_t step) {
    curStep = step;
    if (step >= guideSteps.size()) {
        Destroy(Object());
        return finishCallBack();
    }
    const TileGameGuideStepData& data = guideSteps[step];
    messageText->SetText(data.Message);
    mask->SetScale(1);
    FollowTarget(data);
    if (data.IsNeedAnimation) StartRoutine(CloseIn());
}

void UITileGameGuide::LateUpdate() {
    // The target may still be sliding into its place.
    if (curStep < guideSteps.size()) FollowTarget(guideSteps[curStep]);
}

void UITileGameGuide::FollowTarget(const TileGameGuideStepData& step) {
    const Ref<SceneObject>& target = step.MaskPositionTransform;
    mask->SetActive(bool(target));
    arrowImage->SetActive(target && step.IsNeedArrow);
    tapHint->SetActive(!target || step.IsNeedBackgroundAction);
    if (!target) return bubble->SetLocalPosition({0, kPlainBubbleY});

    const Rect place = Object().LocalToWorld().Inverse().Bounds(target->WorldRect());
    const Vec2 middle = place.Center();
    mask->SetSize(step.MaskSize == Vec2{} ? place.Size() : step.MaskSize);
    mask->SetLocalPosition(middle);

    // The hand and the message go to the side that has more room.
    const float side = middle.y > 0 ? -1 : 1;
    const float edge = middle.y + side * mask->Size().y / 2;
    arrowImage->SetLocalPosition({middle.x, edge});
    arrowImage->SetScale({1, -side});
    bubble->SetLocalPosition({0, edge + side * kBubbleDistance});
}

Routine UITileGameGuide::CloseIn() {
    InputLock lock;
    mask->SetScale(kCloseInScale);
    co_await Tween::Scale(mask, 1, kCloseInTime);
}

void UITileGameGuide::OnClickBackground() {
    // Without a hole there is nothing else to tap.
    if (tapHint->ActiveSelf()) Advance();
}

void UITileGameGuide::Advance() {
    if (curStep >= guideSteps.size()) return;
    guideSteps[curStep].OnClickMaskAction();
    StartGuideByStep(curStep + 1);
}

}  // namespace pemmle
