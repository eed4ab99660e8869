// Tweens change something over time. docs/animation.md has more examples.
//
//     Tween::MoveLocalY(Object(), 80, 0.4f).Ease(Ease::OutCubic).OnComplete({this, &Badge::Done});
//     Sequence(this).Append(Tween::Scale(icon, 1.2f, 0.1f)).Interval(0.5f).Append(Tween::Fade(icon, 0, 0.2f));
//     co_await Tween::Fade(label, 0, 0.3f);
//
// A tween plays by itself, also on an inactive object, and ends silently when its target or owner is gone. It reads its
// starting value when it first moves, after any delay. Nothing happens inside the call that makes it, even when its
// duration is zero.
#pragma once

#include <memory>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Playback;

/// An object, given as itself or as one of its components. A tween of an empty target is over from the start.
struct TweenTarget {
    TweenTarget(SceneObject& object) : object(object) {}
    TweenTarget(SceneObject* object) : object(object) {}
    TweenTarget(Ref<SceneObject> object) : object(std::move(object)) {}
    TweenTarget(Component& component) : TweenTarget(&component) {}
    TweenTarget(Component* component) : object(component ? &component->Object() : nullptr), component(component) {}
    template <std::derived_from<Component> T>
    TweenTarget(const Ref<T>& component) : TweenTarget(component.Get()) {}

    Ref<SceneObject> object;
    Ref<Component> component;
};

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };
/// Whether a killed tween stays where it is, or jumps to its end and runs its completion callback.
enum class Finish { No, Yes };

/// How a punch or a shake swings.
struct Wobble {
    int vibrato = 10;       ///< swings a second
    float elasticity = 1;   ///< how far a punch swings back past its start, from 0 to 1
    bool snapping = false;  ///< moves by whole units only
};

/// A handle. Safe to copy, to keep and to use when it is empty or its tween has ended.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // ---- Position: in the world, from the parent's pivot, and from the anchors

    static Tween Move(TweenTarget target, Vec2 to, float seconds);
    static Tween MoveX(TweenTarget target, float to, float seconds);
    static Tween MoveY(TweenTarget target, float to, float seconds);
    static Tween MoveLocal(TweenTarget target, Vec2 to, float seconds);
    static Tween MoveLocalX(TweenTarget target, float to, float seconds);
    static Tween MoveLocalY(TweenTarget target, float to, float seconds);
    static Tween MoveAnchored(TweenTarget target, Vec2 to, float seconds);
    static Tween MoveAnchoredX(TweenTarget target, float to, float seconds);
    static Tween MoveAnchoredY(TweenTarget target, float to, float seconds);
    /// From where the target is, through `points`. Equal progress covers equal distance.
    static Tween Path(TweenTarget target, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
    static Tween LocalPath(TweenTarget target, std::vector<Vec2> points, float seconds,
                           PathType type = PathType::Linear);

    // ---- Shape

    static Tween Scale(TweenTarget target, float to, float seconds);
    static Tween Scale(TweenTarget target, Vec2 to, float seconds);
    static Tween ScaleX(TweenTarget target, float to, float seconds);
    static Tween ScaleY(TweenTarget target, float to, float seconds);
    static Tween SizeDelta(TweenTarget target, Vec2 to, float seconds);
    /// The shorter way round.
    static Tween Rotate(TweenTarget target, float toDegrees, float seconds);
    /// By any angle, whole turns included.
    static Tween RotateBy(TweenTarget target, float degrees, float seconds);

    // ---- Look

    /// The alpha of the graphic or canvas group given. Of anything else: its object's canvas group, added if need be,
    /// unless the object is a lone graphic.
    static Tween Fade(TweenTarget target, float to, float seconds);
    /// A graphic's colour.
    static Tween Tint(TweenTarget target, Color to, float seconds);
    /// An image's fill amount.
    static Tween Fill(TweenTarget target, float to, float seconds);

    // ---- Swings that die away and end where they began. A punch keeps to one line; a shake goes every way.

    static Tween PunchPosition(TweenTarget target, Vec2 strength, float seconds, Wobble wobble = {});
    static Tween PunchScale(TweenTarget target, Vec2 strength, float seconds, Wobble wobble = {});
    static Tween PunchRotation(TweenTarget target, float degrees, float seconds, Wobble wobble = {});
    static Tween ShakePosition(TweenTarget target, Vec2 strength, float seconds, Wobble wobble = {});
    static Tween ShakeScale(TweenTarget target, Vec2 strength, float seconds, Wobble wobble = {});
    static Tween ShakeRotation(TweenTarget target, float degrees, float seconds, Wobble wobble = {});

    // ---- These end with the owner of their action.

    static Tween Value(float from, float to, float seconds, Action<float> set);
    static Tween IntValue(int from, int to, float seconds, Action<int> set);
    static Tween DelayedCall(float seconds, Action<> call);

    // ---- Settings

    /// An `Ease` or a `Curve`. Out-quad by default; punches, shakes and sequences are linear.
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// How often it plays in all, or `kForever`.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween Unscaled() const;
    Tween OnStart(Action<> action) const;
    Tween OnUpdate(Action<> action) const;
    /// After each pass, the last one too.
    Tween OnLoop(Action<> action) const;
    Tween OnComplete(Action<> action) const;

    // ---- Control

    /// Neither complete nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Resume() const;
    /// An endless tween has no end to jump to, and only stops.
    void Kill(Finish finish = Finish::No) const;
    /// Every tween that changes the target's object. Those in a sequence belong to the sequence.
    static void KillAll(TweenTarget target, Finish finish = Finish::No);
    /// The value tweens, delayed calls and sequences of an owner.
    static void KillOwnedBy(const Tracked* owner, Finish finish = Finish::No);
    /// Over when the tween is no longer active.
    Wait AsWait() const;

protected:
    friend class Sequence;
    friend struct TweenStarter;

    explicit Tween(std::weak_ptr<Playback> playback) : playback(std::move(playback)) {}

    std::weak_ptr<Playback> playback;
};

/// Tweens and calls on one timeline, which plays from its creation. Keep one as a `Tween` once it is built.
/// A tween that is added stops playing by itself; if its target goes, the rest play on.
class Sequence : public Tween {
public:
    /// Ends with `owner`. With a null owner it always plays to its end.
    explicit Sequence(const Tracked* owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last thing appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence Interval(float seconds) const;
    Sequence Call(Action<> call) const;
    Sequence InsertCall(float atSeconds, Action<> call) const;
};

/// For the frame loop.
namespace Tweens {
void Update();
/// Ends every tween. No callback runs.
void Clear();
int ActiveCount();
}  // namespace Tweens

}  // namespace pemmle
