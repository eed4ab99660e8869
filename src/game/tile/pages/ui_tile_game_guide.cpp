#include "game/tile/pages/ui_tile_game_guide.h"

#include "engine/core/screen.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/layout/layout.h"
#include "engine/motion/tween.h"
#include "ui/dialogs/input_lock_manager.h"
#include "ui/widgets/keep_in_sight.h"

namespace pemmle {
namespace {

constexpr float kCloseInScale = 10;
constexpr float kCloseInTime = 0.5f;
/// How far the rim reaches out past the hole, with a pixel to spare, so that a hole on a tile keeps it on the tile.
constexpr float kRimRoom = 6;
/// How far the hand bobs towards what it points at.
constexpr float kHandBob = 16;
/// What a hand on a tile keeps from the tile's edge, and how far past the tile's middle it reaches, as a share of it.
constexpr float kHandInset = 8;
constexpr float kHandOverMiddle = 0.1f;
/// From the hole's edge to the middle of the message, which leaves room for the hand.
constexpr float kBubbleDistance = 340;
/// The hand's turns about the hole, tried in this order: straight, aslant, from beside it.
constexpr float kHandTurns[] = {0, 45, 90};

constexpr bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// How the hand stands: on the hole's edge at `turn` degrees from straight on `side`, turned as far, so that it points
/// at the middle.
struct HandPose {
    HandPose(const Rect& hole, float side, float degrees)
        : position(hole.Center() + Affine::Of({}, degrees, {1, side}).Vector({0, 1}) * hole.Size() / 2),
          turn(degrees),
          // Mirrored where it would otherwise point with its thumb down.
          scale{std::sin(Radians(degrees)) > 0 ? -1.0f : 1.0f, -side} {}

    Affine Matrix() const { return Affine::Of(position, turn, scale); }

    Vec2 position;
    float turn;
    Vec2 scale;
};

}  // namespace

float UITileGameGuide::SideFor(const Rect& hole, const Rect& screen, Vec2 message, std::span<const Rect> keepClear) {
    // What the hand and the message take on a side: from the hole's edge to the far end of the message.
    const float reach = kBubbleDistance + message.y / 2;
    auto span = [&](float side) {
        const float edge = side > 0 ? hole.max.y : hole.min.y;
        const float far = edge + side * reach;
        return Rect{{-message.x / 2, std::min(edge, far)}, {message.x / 2, std::max(edge, far)}};
    };
    auto isClear = [&](float side) {
        const Rect taken = span(side);
        return taken.min.y >= screen.min.y && taken.max.y <= screen.max.y &&
               std::ranges::none_of(keepClear, [&](const Rect& kept) { return Overlap(taken, kept); });
    };
    const float roomier = hole.Center().y > screen.Center().y ? -1 : 1;
    return isClear(roomier) || !isClear(-roomier) ? roomier : -roomier;
}

float UITileGameGuide::TurnFor(const Rect& hole, float side, const Rect& hand, const Rect& screen,
                               std::span<const Rect> keepClear) {
    auto isClear = [&](float turn) {
        const Rect taken = HandPose(hole, side, turn).Matrix().Bounds(hand);
        return taken.min.x >= screen.min.x && taken.max.x <= screen.max.x && taken.min.y >= screen.min.y &&
               taken.max.y <= screen.max.y &&
               std::ranges::none_of(keepClear, [&](const Rect& kept) { return Overlap(taken, kept); });
    };
    // A positive turn takes the hand to the right of a hole seen from below, and to its left seen from above.
    const float towardsMiddle = (hole.Center().x < screen.Center().x ? -side : side);
    for (float turn : kHandTurns) {
        for (float way : {towardsMiddle, -towardsMiddle}) {
            if (isClear(way * turn)) return way * turn;
        }
    }
    return 0;
}

namespace {

/// The columns of one row of pixels that a shape leaves open, left to right.
using Runs = std::vector<std::pair<int, int>>;

/// Where the picture is more opaque than not, row by row.
std::vector<Runs> OpaqueRuns(const Sprite& shape, int width, int height) {
    constexpr Pixel kHalfOpaque = 0x80u << 24;
    const Bitmap bitmap = shape.Rasterise(width, height);
    std::vector<Runs> rows(static_cast<std::size_t>(height));
    std::vector<Pixel> pixels(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        bitmap.ReadRow(y, 0, width, pixels.data());
        const Pixel* row = pixels.data();
        for (int x = 0; x < width;) {
            if (row[x] < kHalfOpaque) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < width && row[x] >= kHalfOpaque) ++x;
            rows[y].emplace_back(from, x);
        }
    }
    return rows;
}

}  // namespace

/// Fills its rectangle, but for a hole where another object lies: the shape of a picture, or else a box with round
/// ends. A shaped hole has a rim of its own, since the hole's round rim would not follow it.
class HoledShade : public Graphic {
public:
    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields("hole", hole);
        fields("rim", rim);
        fields("rimColor", rimColor);
        fields("rimWidth", rimWidth);
    }

    void SetShape(Asset<Sprite> value) {
        shape = std::move(value);
        if (rim) rim->SetActive(!shape);
    }

    /// In whole pixels, so that no seam shows between the strips.
    void Draw(Painter& painter) override {
        const Painter screen = painter.OnScreen();
        const Rect area = PixelsOf(Object());
        const bool open = hole->ActiveInScene();
        const Rect gap = open ? PixelsOf(*hole) : Rect{area.min, area.min};
        auto fill = [&](const Rect& rect, const Color& with) {
            if (Rect part = rect.Intersection(area); !part.Empty()) screen.DrawSprite(nullptr, part, with);
        };

        if (open && shape && !gap.Empty()) return DrawShaped(gap, fill);
        fill({area.min, {area.max.x, gap.min.y}}, color);
        fill({{area.min.x, gap.max.y}, area.max}, color);
        const float radius = std::min(gap.Width(), gap.Height()) / 2;
        for (float y = gap.min.y; y < gap.max.y; ++y) {
            const float intoCorner = std::max({gap.min.y + radius - y - 0.5f, y + 0.5f - gap.max.y + radius, 0.0f});
            const float inset = std::round(radius - std::sqrt(radius * radius - intoCorner * intoCorner));
            fill({{area.min.x, y}, {gap.min.x + inset, y + 1}}, color);
            fill({{gap.max.x - inset, y}, {area.max.x, y + 1}}, color);
        }
    }

private:
    static Rect PixelsOf(const SceneObject& object) {
        const Vec2 min = Screen::WorldToScreen(object.WorldRect().min);
        const Vec2 max = Screen::WorldToScreen(object.WorldRect().max);
        return {{std::round(min.x), std::round(min.y)}, {std::round(max.x), std::round(max.y)}};
    }

    /// The shade around the shape grown by the rim, and the rim between that and the shape itself.
    template <class Fill>
    void DrawShaped(const Rect& gap, const Fill& fill) {
        const Rect area = PixelsOf(Object());
        const float border = std::round(rimWidth * gap.Width() / std::max(hole->Size().x, 1.0f));
        const Rect outer{gap.min - Vec2{border, border}, gap.max + Vec2{border, border}};
        Refresh(outer.Size(), gap.Size());

        fill({area.min, {area.max.x, outer.min.y}}, color);
        fill({{area.min.x, outer.max.y}, area.max}, color);
        // Each row: shade up to the outer shape, rim up to the inner one, nothing inside, and so on across.
        for (int row = 0; row < std::ssize(outerRuns); ++row) {
            const float y = outer.min.y + static_cast<float>(row);
            const int innerRow = row - static_cast<int>(border);
            const Runs none;
            const Runs& inner = innerRow >= 0 && innerRow < std::ssize(innerRuns) ? innerRuns[innerRow] : none;
            float x = area.min.x;
            for (const auto& [from, to] : outerRuns[row]) {
                fill({{x, y}, {outer.min.x + static_cast<float>(from), y + 1}}, color);
                float rimFrom = outer.min.x + static_cast<float>(from);
                const float rimTo = outer.min.x + static_cast<float>(to);
                for (const auto& [holeFrom, holeTo] : inner) {
                    const float left = std::max(gap.min.x + static_cast<float>(holeFrom), rimFrom);
                    const float right = std::min(gap.min.x + static_cast<float>(holeTo), rimTo);
                    if (right <= left) continue;
                    fill({{rimFrom, y}, {left, y + 1}}, rimColor);
                    rimFrom = right;
                }
                fill({{rimFrom, y}, {rimTo, y + 1}}, rimColor);
                x = rimTo;
            }
            fill({{x, y}, {area.max.x, y + 1}}, color);
        }
    }

    /// Rasterising is slow: only when the shape or its size changes.
    void Refresh(Vec2 outerSize, Vec2 innerSize) {
        const auto outerWidth = static_cast<int>(outerSize.x), outerHeight = static_cast<int>(outerSize.y);
        const auto innerWidth = static_cast<int>(innerSize.x), innerHeight = static_cast<int>(innerSize.y);
        const auto key = std::tuple(shape->Id(), outerWidth, outerHeight, innerWidth, innerHeight);
        if (key == runsOf) return;
        runsOf = key;
        outerRuns = OpaqueRuns(*shape, outerWidth, outerHeight);
        innerRuns = OpaqueRuns(*shape, innerWidth, innerHeight);
    }

    Ref<SceneObject> hole, rim;
    Color rimColor = Colors::kWhite;
    float rimWidth = 0;
    Asset<Sprite> shape;
    std::tuple<std::uint64_t, int, int, int, int> runsOf{};
    std::vector<Runs> outerRuns, innerRuns;
};

PEMMLE_COMPONENT(HoledShade);
PEMMLE_COMPONENT(UITileGameGuide);

UITileGameGuide& UITileGameGuide::Create(std::string_view address, SceneObject& page) {
    return Instantiate<UITileGameGuide>(Assets::Load<Layout>(address), page);
}

void UITileGameGuide::Describe(Fields& fields) {
    fields("shade", shade);
    fields("mask", mask);
    fields("arrowImage", arrowImage);
    fields("hand", hand);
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
        Log::Info("GuideByStep Finish");
        Destroy(Object());
        return finishCallBack();
    }
    const TileGameGuideStepData& data = guideSteps[step];
    messageText->SetText(data.Message);
    mask->SetScale(1);
    FollowTarget(data);
    if (data.IsNeedAnimation) StartRoutine(CloseIn());
}

void UITileGameGuide::OnCreate() {
    plainBubblePlace = bubble->LocalPosition();
    handPlace = arrowImage->LocalToWorld().Inverse().Bounds(hand->WorldRect());
}

void UITileGameGuide::LateUpdate() {
    // The target may still be sliding into its place.
    if (curStep < guideSteps.size()) FollowTarget(guideSteps[curStep]);
}

double UITileGameGuide::StillFor() const {
    if (curStep >= guideSteps.size()) return kStillForever;
    const Ref<SceneObject>& target = guideSteps[curStep].MaskPositionTransform;
    std::optional<Rect> place = target ? std::optional(target->WorldRect()) : std::nullopt;
    return place == followed ? kStillForever : 0;
}

void UITileGameGuide::FollowTarget(const TileGameGuideStepData& step) {
    const Ref<SceneObject>& target = step.MaskPositionTransform;
    followed = target ? std::optional(target->WorldRect()) : std::nullopt;
    mask->SetActive(bool(target));
    if (shade) shade->SetShape(target ? step.MaskShape : Asset<Sprite>{});
    arrowImage->SetActive(target && step.IsNeedArrow);
    tapHint->SetActive(!target || step.IsNeedBackgroundAction);
    if (!target) return PlaceBubble(plainBubblePlace);

    const Rect place = Object().LocalToWorld().Inverse().Bounds(target->WorldRect());
    const Vec2 middle = place.Center();
    Vec2 holeSize = step.MaskSize == Vec2{} ? place.Size() : step.MaskSize;
    // A hole on a tile is a circle inside it, rim and all, so that it marks no other tile.
    const Ref<KeepInSight> kept = target->Get<KeepInSight>();
    const bool onATile = kept && !kept->IsControl();
    if (onATile)
        holeSize = Vec2{1, 1} *
                   std::min({holeSize.x, holeSize.y, place.Width() - 2 * kRimRoom, place.Height() - 2 * kRimRoom});
    // Around a button it is no larger than the button, so that its rim leaves the controls beside it in sight.
    if (kept && kept->IsControl())
        holeSize = {std::min(holeSize.x, place.Width()), std::min(holeSize.y, place.Height())};
    mask->SetSize(holeSize);
    mask->SetLocalPosition(middle);

    // The hand and the message go to the side that has more room, unless they would hide there what the steps before
    // pointed at, such as the tile just turned, whose twin this step asks for.
    const Affine toLocal = Object().LocalToWorld().Inverse();
    std::vector<Rect> earlier, later;
    for (std::size_t step = 0; step < guideSteps.size(); ++step) {
        const Ref<SceneObject>& shown = guideSteps[step].MaskPositionTransform;
        if (step == curStep || !shown || shown == target || !shown->ActiveInScene()) continue;
        (step < curStep ? earlier : later).push_back(toLocal.Bounds(shown->WorldRect()));
    }
    const Rect hole{middle - mask->Size() / 2, middle + mask->Size() / 2};
    const Rect screen = toLocal.Bounds(Object().WorldRect());
    const float side = SideFor(hole, screen, bubble->Size(), earlier);
    PlaceBubble({0, middle.y + side * (mask->Size().y / 2 + kBubbleDistance)});
    PlaceHand(hole, onATile ? std::optional(place) : std::nullopt, kept ? std::optional(place) : std::nullopt, side,
              screen, earlier, later);
}

// Only when its place changes: in between, the message may have stepped off the tiles from where it was put.
void UITileGameGuide::PlaceBubble(Vec2 place) {
    if (place == bubblePlace) return;
    bubblePlace = place;
    bubble->SetLocalPosition(place);
}

// The hand turns aside from what the steps after ask for too, such as the next tile down. Beside a tile it keeps off
// every other tile as well; where no turn does, it taps on the tile itself.
void UITileGameGuide::PlaceHand(const Rect& hole, std::optional<Rect> tile, std::optional<Rect> framed, float side,
                                const Rect& screen, std::vector<Rect> earlier, const std::vector<Rect>& later) {
    std::vector<Rect> others = std::move(earlier);
    others.insert(others.end(), later.begin(), later.end());
    const Rect bobbing{handPlace.min, handPlace.max + Vec2{0, kHandBob}};
    if (framed) {
        const Affine toLocal = Object().LocalToWorld().Inverse();
        for (const Rect& kept : KeepInSight::BoxesIn(KeepInSight::LayerOf(Object()))) {
            const Rect box = toLocal.Bounds(kept);
            if (Distance(box.Center(), framed->Center()) > kHandInset) others.push_back(box);  // but what it frames
        }
    }
    auto clear = [&](const HandPose& pose) {
        const Rect reach = pose.Matrix().Bounds(bobbing);
        return std::ranges::none_of(others, [&](const Rect& box) { return Overlap(reach, box); });
    };
    HandPose pose(hole, side, TurnFor(hole, side, bobbing, screen, others));
    // Beside a button that others crowd on its side, it points from the other.
    if (framed && !tile && !clear(pose)) {
        const HandPose across(hole, -side, TurnFor(hole, -side, bobbing, screen, others));
        if (clear(across)) pose = across;
    }
    if (!tile || clear(pose)) {
        arrowImage->SetLocalPosition(pose.position);
        arrowImage->SetRotation(pose.turn);
        arrowImage->SetScale(pose.scale);
        return;
    }
    // On the tile's lower right, its finger at the middle, small enough to stay on the tile while it bobs and to leave
    // most of the tile's face in sight.
    const Vec2 corner = tile->Size() * (0.5f + kHandOverMiddle) - Vec2{kHandInset, kHandInset};
    const float scale = std::min({1.0f, corner.x / bobbing.Width(), corner.y / bobbing.Height()});
    const Vec2 fingertip = tile->Center() + Vec2{-1, 1} * tile->Size() * kHandOverMiddle;
    arrowImage->SetLocalPosition(fingertip - Vec2{bobbing.min.x, bobbing.max.y} * scale);
    arrowImage->SetRotation(0);
    arrowImage->SetScale(scale);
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
