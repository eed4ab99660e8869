// What stands behind a `Tween` handle: the clockwork of delay, passes and callbacks, and the timeline of a sequence.
#pragma once

#include <memory>
#include <vector>

#include "engine/motion/tween.h"

namespace pemmle {

class Playback {
public:
    explicit Playback(float duration) : duration(std::max(duration, 0.0f)) {}
    virtual ~Playback() = default;

    /// Ties its life to an object, or to any owner. A null owner ties it to nothing.
    void BindTo(const TweenTarget& target);
    void BindToOwner(const Tracked* value);
    bool Changes(const SceneObject* candidate) const { return candidate && object.Get() == candidate; }
    bool IsOwnedBy(const Tracked* candidate) const { return candidate && !object && owner == candidate; }

    bool IsActive() const { return !complete && IsAlive(); }
    /// Seconds from its start to its end, the delay included. It must not be endless.
    float Length() const { return delay + duration * static_cast<float>(loops); }

    void Advance(float seconds) { PlayTo(elapsed + seconds); }
    /// Goes forwards to `time` after its start, running the callbacks on the way.
    void PlayTo(double time);
    /// Goes back without any callback.
    void RewindTo(double time);
    void Kill(Finish finish);

    Curve curve = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool inSequence = false;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onLoop;
    Action<> onComplete;

protected:
    /// Reads the starting value.
    virtual void Begin() {}
    virtual void Apply(float /*progress*/) {}
    /// A new pass starts from the beginning.
    virtual void Restart() {}
    bool IsAlive() const;

    float duration;

private:
    int PassesAt(double played) const;
    void Show(int pass, double fraction);
    void Notify(const Action<>& action) const;

    Ref<SceneObject> object;
    const Tracked* owner = nullptr;
    std::weak_ptr<const void> ownerLife;
    bool hasTarget = false;

    double elapsed = 0;
    int passesDone = 0;
    bool begun = false;
    bool complete = false;
    bool finishing = false;
    bool killed = false;
};

class Timeline final : public Playback {
public:
    Timeline() : Playback(0) { curve = Ease::Linear; }

    float End() const { return duration; }
    float LastAppended() const { return lastAppended; }
    void Append(std::shared_ptr<Playback> part);
    void Insert(float start, std::shared_ptr<Playback> part);

private:
    struct Entry {
        float start;
        std::shared_ptr<Playback> part;
    };

    void Apply(float progress) override;
    void Restart() override { Rewind(0); }
    void Rewind(float time);

    std::vector<Entry> entries;  ///< by start, then in the order they were added
    float lastAppended = 0;
    float position = 0;
};

struct TweenStarter {
    /// Hands a playback to the frame loop.
    static Tween Start(std::shared_ptr<Playback> playback);
};

}  // namespace pemmle
