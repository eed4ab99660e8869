// The tweens on offer: each is a property, and a way of changing it.
#include "engine/draw/image.h"
#include "engine/motion/jitter.h"
#include "engine/motion/opacity.h"
#include "engine/motion/playback.h"
#include "engine/motion/route.h"

namespace pemmle {
namespace {

using Setter = std::function<void(float progress)>;

/// Asks for its setter only when it begins, so that the setter starts from the value of that moment.
class Change final : public Playback {
public:
    Change(float seconds, std::function<Setter()> begin) : Playback(seconds), begin(std::move(begin)) {}

private:
    void Begin() override { set = begin(); }
    void Apply(float progress) override {
        if (!set) Begin();  // completed from its own start callback
        set(progress);
    }

    std::function<Setter()> begin;
    Setter set;
};

/// `begin` gets the object, and answers the setter. Neither is called once the target is gone.
template <class Begin>
Tween StartOn(const TweenTarget& target, float seconds, Begin begin) {
    // The setter that `begin` returns may keep a plain reference to the object. That relies on
    // BindTo below, which ends the playback with its target.
    auto change = std::make_shared<Change>(seconds, [object = target.object, begin] { return Setter(begin(*object)); });
    change->BindTo(target);
    return TweenStarter::Start(std::move(change));
}

/// Ends with the action's owner, who may be gone already.
template <class... Args>
Tween StartFor(const Action<Args...>& action, std::shared_ptr<Playback> playback) {
    // An action that names an owner but tests false has lost it, and the caller gets an empty
    // handle. An action without an owner passes null on, which ties the playback to nothing.
    if (action.Id().owner && !action) return {};
    playback->BindToOwner(action.Id().owner);
    return TweenStarter::Start(std::move(playback));
}

/// Unlike `Lerp`, arrives at exactly `to`.
template <class T>
T Between(const T& from, const T& to, float progress) {
    // The exact comparison is intended: at progress 1, rounding inside an interpolation could miss
    // `to` by a last digit.
    return progress == 1 ? to : Lerp(from, to, progress);
}

// Plain function pointers, so a Property can be constexpr and is cheap to copy into the closures
// below. Single numbers travel in x.
struct Property {
    Vec2 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec2);
};

constexpr Property kWorld{[](const SceneObject& o) { return o.WorldPosition(); },
                          [](SceneObject& o, Vec2 value) { o.SetWorldPosition(value); }};
constexpr Property kLocal{[](const SceneObject& o) { return o.LocalPosition(); },
                          [](SceneObject& o, Vec2 value) { o.SetLocalPosition(value); }};
constexpr Property kAnchored{[](const SceneObject& o) { return o.AnchoredPosition(); },
                             [](SceneObject& o, Vec2 value) { o.SetAnchoredPosition(value); }};
constexpr Property kScale{[](const SceneObject& o) { return o.Scale(); },
                          [](SceneObject& o, Vec2 value) { o.SetScale(value); }};
constexpr Property kSizeDelta{[](const SceneObject& o) { return o.Place().sizeDelta; },
                              [](SceneObject& o, Vec2 value) { o.Place().sizeDelta = value; }};
/// The angle is x.
constexpr Property kRotation{[](const SceneObject& o) { return Vec2(o.Rotation(), 0); },
                             [](SceneObject& o, Vec2 value) { o.SetRotation(value.x); }};

constexpr int kX = 0;
constexpr int kY = 1;

Tween To(const TweenTarget& target, Property property, Vec2 to, float seconds) {
    // The outer lambda runs when the tween begins. Only then does `from` read the property, so
    // changes made during a delay are respected.
    return StartOn(target, seconds, [=](SceneObject& object) {
        return [=, &object, from = property.get(object)](float t) { property.set(object, Between(from, to, t)); };
    });
}

/// Leaves the other axis to whoever else moves it.
Tween AxisTo(const TweenTarget& target, Property property, int axis, float to, float seconds) {
    return StartOn(target, seconds, [=](SceneObject& object) {
        return [=, &object, from = property.get(object)[axis]](float t) {
            // Reads the whole value again on each call, so a MoveX and a MoveY can run on one
            // object together. Halfway from 0 to 100 on x this writes x = 50 and whatever y is by
            // now.
            Vec2 value = property.get(object);
            value[axis] = Between(from, to, t);
            property.set(object, value);
        };
    });
}

Tween Along(const TweenTarget& target, Property property, std::vector<Vec2> points, float seconds, PathType type) {
    return StartOn(target, seconds, [=, points = std::move(points)](SceneObject& object) {
        std::vector<Vec2> waypoints = points;
        // With the current position in front, the route has its required first point even if
        // `points` is empty. If the caller listed that position too, Route drops the repeat.
        waypoints.insert(waypoints.begin(), property.get(object));
        return [=, &object, route = Route(std::move(waypoints), type)](float t) { property.set(object, route.At(t)); };
    });
}

/// A member of a component, which the tween then does not outlive.
template <class T>
Tween MemberTo(Component& component, T& member, T to, float seconds) {
    // Holds the member by address. That is sound because StartOn receives the component itself,
    // not just its object, and binds the tween to it.
    return StartOn(component, seconds, [&member, to](SceneObject&) {
        return [&member, to, from = member](float t) { member = Between(from, to, t); };
    });
}

/// The component that was given if it is a `T`, or else the one on its object. Null when the target is gone.
template <class T>
T* PartOf(const TweenTarget& target) {
    if (!target.object) return nullptr;
    // The given component comes first, which matters on an object with several parts of type T. An
    // object without any is a caller's mistake and throws inside the call that makes the tween,
    // unlike a target that is gone.
    if (auto given = target.component.As<T>()) return given.Get();
    if (T* found = target.object->First<T>()) return found;
    throw std::invalid_argument(fmt::format("{} has no {} to tween", target.object->Path(), TypeName(typeid(T))));
}

enum class Swing { Punch, Shake };

/// The turning points of a wobble, as fractions of its strength, from rest to rest.
std::vector<Vec2> TurningPoints(Swing swing, float seconds, const Wobble& wobble) {
    constexpr float kShakeScatter = 90;  // degrees either side of straight back
    // At least two swings, so that `swings - 1` below never divides by zero and there is always
    // one way out and one back. Vibrato 10 over 0.5 seconds gives 5.
    int swings = std::max(2, static_cast<int>(static_cast<float>(wobble.vibrato) * seconds));
    std::vector<Vec2> points{{}};
    float heading = swing == Swing::Shake ? Jitter(0, 360) : 0;
    for (int i = 0; i < swings - 1; ++i) {
        // Falls evenly from 1. Five swings reach 1, 0.75, 0.5 and 0.25, and the closing rest point
        // makes the fifth.
        float reach = 1 - static_cast<float>(i) / static_cast<float>(swings - 1);
        if (swing == Swing::Punch) {
            // Odd points lie on the far side, scaled by elasticity. At 0.5 the reaches above
            // become 1, -0.375, 0.5 and -0.125; at 0 the punch returns just to its start and never
            // passes it.
            points.push_back(Vec2(reach, reach) * (i % 2 == 0 ? 1 : -Clamp01(wobble.elasticity)));
        } else {
            // Turns back by 90 to 270 degrees, so successive points lie in opposite halves and the
            // shake keeps crossing the middle.
            heading += 180 + Jitter(-kShakeScatter, kShakeScatter);
            points.push_back(Direction(heading) * reach);
        }
    }
    points.emplace_back();
    return points;
}

Tween Wobbling(const TweenTarget& target, Property property, Swing swing, Vec2 strength, float seconds, Wobble wobble) {
    auto begin = [=](SceneObject& object) {
        // The points are drawn once, when the setter is made. Drawing them on each call would make
        // a shake jump between random paths.
        return [=, &object, rest = property.get(object), points = TurningPoints(swing, seconds, wobble)](float t) {
            // Progress is spread evenly over the stretches between points. With 6 points, t = 0.5
            // gives place 2.5: halfway from the third point to the fourth, so -0.75 and 0.5 blend
            // to -0.125, and a strength of 20 moves it by -2.5.
            float place = Clamp01(t) * static_cast<float>(points.size() - 1);
            // At t = 1 place equals the last index, which has no successor. The limit keeps the
            // last stretch and lets `part` reach 1, so the swing ends on the rest point.
            std::size_t index = std::min(static_cast<std::size_t>(place), points.size() - 2);
            // The first stretch leaves rest at full speed, like a blow, and slows towards its
            // turning point. The others slow down at both ends, so the turns look smooth.
            float part = Eased(index == 0 ? Ease::OutSine : Ease::InOutSine, place - static_cast<float>(index));
            Vec2 offset = Between(points[index], points[index + 1], part) * strength;
            if (wobble.snapping) offset = {std::round(offset.x), std::round(offset.y)};
            // Adds to the stored rest rather than to the current value, so neither rounding nor
            // snapping builds up from frame to frame.
            property.set(object, rest + offset);
        };
    };
    // The stretches carry their own easing. The default out-quad on top would crowd the swings
    // into the early part.
    return StartOn(target, seconds, begin).Ease(Ease::Linear);
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec2 to, float seconds) {
    return To(target, kWorld, to, seconds);
}

Tween Tween::MoveX(TweenTarget target, float to, float seconds) {
    return AxisTo(target, kWorld, kX, to, seconds);
}

Tween Tween::MoveY(TweenTarget target, float to, float seconds) {
    return AxisTo(target, kWorld, kY, to, seconds);
}

Tween Tween::MoveLocal(TweenTarget target, Vec2 to, float seconds) {
    return To(target, kLocal, to, seconds);
}

Tween Tween::MoveLocalX(TweenTarget target, float to, float seconds) {
    return AxisTo(target, kLocal, kX, to, seconds);
}

Tween Tween::MoveLocalY(TweenTarget target, float to, float seconds) {
    return AxisTo(target, kLocal, kY, to, seconds);
}

Tween Tween::MoveAnchored(TweenTarget target, Vec2 to, float seconds) {
    return To(target, kAnchored, to, seconds);
}

Tween Tween::MoveAnchoredX(TweenTarget target, float to, float seconds) {
    return AxisTo(target, kAnchored, kX, to, seconds);
}

Tween Tween::MoveAnchoredY(TweenTarget target, float to, float seconds) {
    return AxisTo(target, kAnchored, kY, to, seconds);
}

Tween Tween::Scale(TweenTarget target, Vec2 to, float seconds) {
    return To(target, kScale, to, seconds);
}

Tween Tween::ScaleX(TweenTarget target, float to, float seconds) {
    return AxisTo(target, kScale, kX, to, seconds);
}

Tween Tween::ScaleY(TweenTarget target, float to, float seconds) {
    return AxisTo(target, kScale, kY, to, seconds);
}

Tween Tween::Scale(TweenTarget target, float to, float seconds) {
    return To(target, kScale, {to, to}, seconds);
}

Tween Tween::SizeDelta(TweenTarget target, Vec2 to, float seconds) {
    return To(target, kSizeDelta, to, seconds);
}

Tween Tween::Path(TweenTarget target, std::vector<Vec2> points, float seconds, PathType type) {
    return Along(target, kWorld, std::move(points), seconds, type);
}

Tween Tween::LocalPath(TweenTarget target, std::vector<Vec2> points, float seconds, PathType type) {
    return Along(target, kLocal, std::move(points), seconds, type);
}

Tween Tween::PunchPosition(TweenTarget target, Vec2 strength, float seconds, Wobble wobble) {
    return Wobbling(target, kAnchored, Swing::Punch, strength, seconds, wobble);
}

Tween Tween::PunchScale(TweenTarget target, Vec2 strength, float seconds, Wobble wobble) {
    return Wobbling(target, kScale, Swing::Punch, strength, seconds, wobble);
}

Tween Tween::PunchRotation(TweenTarget target, float degrees, float seconds, Wobble wobble) {
    // kRotation uses x alone, so the degrees go there and y stays 0.
    return Wobbling(target, kRotation, Swing::Punch, {degrees, 0}, seconds, wobble);
}

Tween Tween::ShakePosition(TweenTarget target, Vec2 strength, float seconds, Wobble wobble) {
    return Wobbling(target, kAnchored, Swing::Shake, strength, seconds, wobble);
}

Tween Tween::ShakeScale(TweenTarget target, Vec2 strength, float seconds, Wobble wobble) {
    return Wobbling(target, kScale, Swing::Shake, strength, seconds, wobble);
}

Tween Tween::ShakeRotation(TweenTarget target, float degrees, float seconds, Wobble wobble) {
    // Just the x part of each random direction turns the object, so the swings differ in size
    // beyond their steady decay.
    return Wobbling(target, kRotation, Swing::Shake, {degrees, 0}, seconds, wobble);
}

Tween Tween::Rotate(TweenTarget target, float toDegrees, float seconds) {
    return StartOn(target, seconds, [toDegrees](SceneObject& object) {
        // The remainder lies between -180 and 180, so `from` is the current angle moved by whole
        // turns to the near side of the goal. From 350 to 10 the difference of -340 becomes 20,
        // and the tween runs from -10 to 10.
        float from = toDegrees - std::remainder(toDegrees - object.Rotation(), 360.0f);
        return [=, &object](float t) { object.SetRotation(Between(from, toDegrees, t)); };
    });
}

Tween Tween::RotateBy(TweenTarget target, float degrees, float seconds) {
    return StartOn(target, seconds, [degrees](SceneObject& object) {
        // No shortening here: 720 degrees makes two full turns.
        return [=, &object, from = object.Rotation()](float t) { object.SetRotation(from + degrees * t); };
    });
}

Tween Tween::Fade(TweenTarget target, float to, float seconds) {
    if (!target.object) return {};
    // The part is chosen in this call, not when the tween begins, so a canvas group that has to be
    // added appears at once, even before a delay.
    Component& part = target.component && AlphaOf(*target.component) ? *target.component : FadingPartOf(*target.object);
    return MemberTo(part, *AlphaOf(part), to, seconds);
}

Tween Tween::Tint(TweenTarget target, Color to, float seconds) {
    auto* graphic = PartOf<Graphic>(target);
    // Null means that the target is gone; the empty handle accepts further settings and ignores
    // them.
    return graphic ? MemberTo(*graphic, graphic->color, to, seconds) : Tween();
}

Tween Tween::Fill(TweenTarget target, float to, float seconds) {
    auto* graphic = PartOf<FilledGraphic>(target);
    return graphic ? MemberTo(*graphic, graphic->fillAmount, to, seconds) : Tween();
}

Tween Tween::Value(float from, float to, float seconds, Action<float> set) {
    // The start value is given, so there is nothing to read at the beginning and `begin` merely
    // hands over this setter.
    Setter setter = [=](float t) { set(Between(from, to, t)); };
    return StartFor(set, std::make_shared<Change>(seconds, [setter] { return setter; }));
}

Tween Tween::IntValue(int from, int to, float seconds, Action<int> set) {
    // Rounds to the nearest whole number: from 0 to 10, t = 0.26 gives 2.6 and sets 3. `std::lerp`
    // is exact at 1, so Between is not needed. The action runs on each step, also when the number
    // has not changed.
    Setter setter = [=](float t) { set(RoundToInt(std::lerp(from, to, t))); };
    return StartFor(set, std::make_shared<Change>(seconds, [setter] { return setter; }));
}

Tween Tween::DelayedCall(float seconds, Action<> call) {
    // The call hangs on OnLoop, so with Loops(3) it runs after each of the three passes, and
    // OnComplete stays free for the caller. If StartFor returned an empty handle, OnLoop does
    // nothing.
    return StartFor(call, std::make_shared<Playback>(seconds)).OnLoop(call);
}

}  // namespace pemmle
