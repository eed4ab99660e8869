#include "game/tile/pages/ui_tile_game_guide.h"

#include <numeric>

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

/// Fills its rectangle, but for a hole with round ends where another object lies.
class HoledShade : public Graphic {
public:
    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields("hole", hole);
    }

    void Draw(Painter& painter) override {
        const Rect area = painter.Area();
        if (!hole->ActiveInScene()) return painter.DrawSprite(nullptr, area, color);
        const Rect gap = Object().LocalToWorld().Inverse().Bounds(hole->WorldRect());

        // One mesh, so that no seam shows between the pieces.
        vertices.clear();
        AddQuad({area.min, {area.max.x, gap.min.y}});
        AddQuad({{area.min.x, gap.max.y}, area.max});
        AddQuad({{area.min.x, gap.min.y}, {gap.min.x, gap.max.y}});
        AddQuad({{gap.max.x, gap.min.y}, {area.max.x, gap.max.y}});
        const float radius = std::min(gap.Width(), gap.Height()) / 2;
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            AddCorner(gap.At(corner), (corner * 2 - Vec2{1, 1}) * radius);
        }
        std::vector<int> triangles(vertices.size());
        std::iota(triangles.begin(), triangles.end(), 0);
        painter.DrawMesh(vertices, triangles);
    }

private:
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
        for (Vec2 point : {a, b, c}) vertices.push_back({point, {}, color});
    }

    void AddQuad(const Rect& rect) {
        if (rect.Empty()) return;
        AddTriangle(rect.min, rect.At({1, 0}), rect.max);
        AddTriangle(rect.min, rect.max, rect.At({0, 1}));
    }

    /// What lies between a corner of the hole's rectangle and its rounded edge.
    void AddCorner(Vec2 tip, Vec2 outwards) {
        constexpr int kSegments = 10;
        auto onArc = [&](int i) { return tip - outwards + Direction(90.0f * float(i) / kSegments) * outwards; };
        for (int i = 0; i < kSegments; ++i) AddTriangle(tip, onArc(i), onArc(i + 1));
    }

    Ref<SceneObject> hole;
    std::vector<Vertex> vertices;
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
    if (!target) return bubble->SetLocalPosition({});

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
