/*
 * Runs a tween along times given from outside. `PlayTo` goes forward, ends each pass that is over
 * and then shows the current one; `RewindTo` goes back without calling the tween's callbacks. Both
 * reach the value through `Show`, which turns a pass and a fraction into progress for `Apply`. A
 * `Timeline` is itself such a tween: its `Apply` hands the time on to its parts.
 */
#include "engine/motion/playback.h"

namespace pemmle {
namespace {

/// Frame times do not add up exactly, and a rounding error must not cost a whole frame.
constexpr double kTolerance = 1e-5;

}  // namespace

void Playback::BindTo(const TweenTarget& target) {
    hasTarget = true;
    object = target.object;
    BindToOwner(target.component.Get());
}

void Playback::BindToOwner(const Tracked* value) {
    owner = value;
    if (owner) ownerLife = owner->Life();
}

bool Playback::IsAlive() const {
    // The owner is judged by its life token, not through the pointer, which may outlast it.
    // Without an owner or a target, only `Kill` ends the tween's life.
    if (killed || (owner && ownerLife.expired())) return false;
    const SceneObject* target = object.Get();
    return !hasTarget || (target && !target->IsBeingDestroyed());
}

// Any callback may kill or complete this tween, hence the check after each.
void Playback::PlayTo(double time) {
    if (!IsActive()) return;
    elapsed = time;
    double played = time - delay;
    if (played < -kTolerance) return;

    if (!std::exchange(begun, true)) {
        Notify(onStart);
        if (!IsActive()) return;
        Begin();
    }
    // Every pass gets its end shown and its callback, however long the frame: with a duration of
    // 1, a jump from 0 to 2.5 ends passes 0 and 1 and then shows pass 2 at 0.5.
    for (int passes = PassesAt(played); passesDone < passes;) {
        Show(passesDone, 1);
        if (!IsActive()) return;
        if (++passesDone == loops) {
            complete = true;
            Notify(onUpdate);
            Notify(onLoop);
            Notify(onComplete);
            return;
        }
        Notify(onLoop);
        if (!IsActive()) return;
        if (loopType == LoopType::Restart) Restart();
    }
    if (duration > 0) Show(passesDone, played / duration - passesDone);
    if (IsActive()) Notify(onUpdate);
}

void Playback::RewindTo(double time) {
    bool staysComplete = time > 0 && time >= Length();
    if (!begun || !IsAlive() || staysComplete || elapsed < 0) return;
    elapsed = time > 0 ? time : -1;  // once back at its start, it leaves the value to those before it
    complete = false;
    double played = std::max(time - delay, 0.0);
    passesDone = duration > 0 ? std::min(PassesAt(played), loops - 1) : 0;
    if (played > 0 && duration > 0) {
        Show(passesDone, played / duration - passesDone);
    } else {
        Show(0, 0);
        Restart();
    }
}

void Playback::Kill(Finish finish) {
    if (finish == Finish::Yes && loops != Tween::kForever) {
        // Callbacks run by `PlayTo` may call `Kill` again; the inner call returns here and the
        // outer one finishes the job.
        if (std::exchange(finishing, true)) return;
        PlayTo(Length() + 1);
    }
    killed = true;
}

int Playback::PassesAt(double played) const {
    bool endless = loops == Tween::kForever;
    // Without a duration there is nothing to divide by: a finite tween does all its passes at
    // once, an endless one a single pass per call.
    if (duration <= 0) return endless ? passesDone + 1 : loops;
    double passes = (played + kTolerance) / duration;
    return static_cast<int>(endless ? passes : std::min<double>(passes, loops));
}

void Playback::Show(int pass, double fraction) {
    bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    float t = Clamp01(static_cast<float>(backwards ? 1 - fraction : fraction));
    // Keys need not end at time 1, so the fraction is stretched to the curve's own duration.
    Guarded([&] { Apply(curve.Evaluate(t * curve.Duration())); });
}

void Playback::Notify(const Action<>& action) const {
    if (action && IsAlive()) Guarded(action);
}

void Timeline::Append(std::shared_ptr<Playback> part) {
    // Must be noted before `Insert`, which moves `duration` on.
    lastAppended = duration;
    Insert(duration, std::move(part));
}

void Timeline::Insert(float start, std::shared_ptr<Playback> part) {
    if (!part || part.get() == this || std::exchange(part->inSequence, true)) return;
    // An endless part would leave the timeline without a length.
    if (part->loops == Tween::kForever) part->loops = 1;
    duration = std::max(duration, start + part->Length());
    // A part goes behind those with the same start, so equal starts play in the order they were
    // added.
    entries.insert(std::ranges::upper_bound(entries, start, {}, &Entry::start), {start, std::move(part)});
}

void Timeline::Apply(float progress) {
    float time = progress * duration;
    if (time < position) return Rewind(time);
    position = time;
    // By index, because a callback may add to the timeline.
    for (std::size_t i = 0; i < entries.size() && IsActive(); ++i) {
        // Copied, not referenced: a callback that adds a part may move the entries in memory.
        auto [start, part] = entries[i];
        if (start > time + kTolerance) break;
        // At the end each part is sent past its length, so that rounding cannot leave it
        // unfinished.
        part->PlayTo(progress >= 1 ? part->Length() + 1 : std::max(time - start, 0.0f));
    }
}

void Timeline::Rewind(float time) {
    position = time;
    // Backwards, so that where several parts change the same value, the earliest one sets it last.
    for (std::size_t i = entries.size(); i-- > 0;) entries[i].part->RewindTo(time - entries[i].start);
}

}  // namespace pemmle
