#include "engine/motion/animator.h"

#include <cmath>

#include "engine/core/deferred.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/layout/fields.h"
#include "engine/motion/pose.h"
#include "engine/motion/tween.h"

namespace pemmle {
namespace {

/// Calls the nearest handler of that name, on the object or above it.
void Fire(const AnimationEvent& event, SceneObject& source) {
    for (Ref<SceneObject> object = source; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (HasHandler(*component, event.handler)) return Handler{*component, event.handler, event.argument}();
        }
    }
    throw AssetError(fmt::format("{}: nothing above {} handles \"{}\"", event.source, source.Path(), event.handler));
}

/// When a track that moves `object` now will have moved it a whole pixel from where it is at `time`, looked for a
/// frame of the clip at a time up to `limit`: until then the picture would not change. `time` itself when that is
/// the next frame.
float MovedAPixelAt(const AnimationTrack& track, const SceneObject* object, float time, float limit, float frame) {
    if (!object || frame <= 0) return time;
    const Ref<SceneObject> parent = object->Parent();
    const Affine toPixels = Screen::WorldToScreenMatrix() * (parent ? parent->LocalToWorld() : Affine{});
    const Vec2 from = track.position.At(time);
    for (int frames = 1; time + frames * frame < limit; ++frames) {
        const Vec2 moved = toPixels.Vector(track.position.At(time + frames * frame) - from);
        if (std::max(std::abs(moved.x), std::abs(moved.y)) >= 1) return frames == 1 ? time : time + frames * frame;
    }
    return limit;
}

}  // namespace

PEMMLE_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clips", clips);
    fields("play", firstState);
    fields("speed", speed);
    fields("unscaledTime", unscaledTime);
    if (fields.IsLoading() && !firstState.empty() && !FindState(firstState)) {
        throw std::invalid_argument(fmt::format("there is no state or clip \"{}\"", firstState));
    }
}

void Animator::SetClips(Asset<AnimationSet> value) {
    Reset();
    clips = std::move(value);
    if (IsRunning()) EnterFirstState();
}

void Animator::SetTrigger(std::string_view name) {
    if (clips) Ask({.state = clips->Follow(name, std::nullopt, LatestState()), .trigger = std::string(name)});
}

void Animator::ResetTrigger(std::string_view name) {
    if (waiting && waiting->trigger == name) waiting.reset();
}

void Animator::SetInt(std::string_view name, int value) {
    if (GetInt(name) == value) return;
    parameters[std::string(name)] = value;
    if (clips) Ask({clips->Follow(name, value, LatestState())});
}

int Animator::GetInt(std::string_view name) const {
    auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    Ask({FindState(name), normalizedTime});
}

void Animator::Play(std::string_view name, Action<> done) {
    if (const AnimationState* found = FindState(name)) {
        Ask({.state = found, .done = std::move(done)});
    } else {
        Tween::DelayedCall(0, std::move(done));
    }
}

std::string_view Animator::StateName() const {
    return state ? std::string_view(state->name) : std::string_view();
}

bool Animator::IsPlaying() const {
    return state && !finished;
}

bool Animator::HasClip(std::string_view name) const {
    return FindState(name) != nullptr;
}

float Animator::ClipLength(std::string_view name) const {
    const AnimationState* found = FindState(name);
    return found ? found->clip->length : 0;
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> names;
    if (!clips) return names;
    for (const auto& [name, each] : clips->states) names.push_back(name);
    return names;
}

void Animator::OnEnable() {
    if (waiting) {
        Enter(*std::exchange(waiting, std::nullopt));
    } else if (!state) {
        EnterFirstState();
    }
}

void Animator::OnDisable() {
    if (Enabled() && !Object().IsBeingDestroyed()) Reset();
}

void Animator::LateUpdate() {
    // The frame in which a state is entered shows its first pose.
    const Cover cover = Object().CoverInScene();
    if (IsResting()) return WakeIfDue(cover);
    if (!IsPlaying() || enteredFrame == Time::Frame()) return;
    // Unseen, a state that rests holds where it is, and goes on from there when it is seen again; so does one that
    // holds under a window. The others play on, for what their events call may be waited for.
    if (HoldsUnder(cover)) return;
    const Deferred::Later later("an animation's event or end");
    Advance(std::max(speed, 0.0f) * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
}

bool Animator::HoldsUnder(Cover cover) const {
    return state->passes > 0 && (cover == Cover::Whole || (cover == Cover::Window && state->holds));
}

double Animator::AgainAt() const {
    // On the multiples of the while since launch, so that the calls on a screen that come back after the same while
    // beat together and wake it once for all of them; the first comes at least half that while after the rest.
    const double again = restingBefore->again;
    return std::ceil((restedAt + again / 2) / again) * again;
}

double Animator::Clock() const {
    return unscaledTime ? Time::Unscaled() : Time::Now();
}

bool Animator::RestsBefore(const AnimationState& upcoming) {
    if (upcoming.passes <= 0) return false;
    if (std::uint64_t doings = Input::Doings(); doings != doingsSeen) {
        doingsSeen = doings;
        passesPlayed = 0;
    }
    if (passesPlayed < upcoming.passes && Object().CoverInScene() == Cover::None) {
        ++passesPlayed;
        return false;
    }
    restingBefore = &upcoming;
    restedAt = Clock();
    return true;
}

void Animator::WakeIfDue(Cover cover) {
    if (cover != Cover::None) return;
    // Not before the touch ends: a tap that opens a window has opened it by then, and the window keeps this at rest.
    const Input::Frame& input = Input::Unshielded();
    const bool played = Input::Doings() != doingsSeen && !input.pressed && !input.held;
    const bool due = restingBefore->again > 0 && Clock() >= AgainAt();
    if (!played && !due) return;
    doingsSeen = Input::Doings();
    passesPlayed = 1;
    const AnimationState* upcoming = std::exchange(restingBefore, nullptr);
    if (upcoming == state) {
        time = 0;
        fresh = true;
        enteredFrame = Time::Frame();
        pose->Show(*state->clip, 0);
    } else {
        Ask({.state = upcoming, .chained = true});
    }
}

double Animator::StillFor() const {
    const Cover cover = Object().CoverInScene();
    if (IsResting()) {
        // Input wakes the game, and so this, anyway.
        if (cover != Cover::None || restingBefore->again <= 0) return kStillForever;
        constexpr double kPast = 1e-3;
        double seconds = std::max(AgainAt() - Clock(), 0.0) + kPast;
        return unscaledTime ? seconds : Time::RealSecondsFor(seconds);
    }
    if (!IsPlaying() || HoldsUnder(cover)) return kStillForever;
    if (enteredFrame == Time::Frame() || !pose) return 0;
    const AnimationClip& clip = *state->clip;
    float until = clip.length;  // a pass that ends moves on to another state, or starts again
    for (const AnimationEvent& event : clip.events) {
        if (event.time > time) until = std::min(until, event.time);
    }
    for (const AnimationTrack& track : clip.tracks) {
        auto hold = [&](const auto& keys) {
            if (!keys.Empty()) until = std::min(until, keys.HoldsUntil(time));
        };
        // A move wakes the game only for the frames in which it has come a pixel further, as a slow bob does.
        if (!track.position.Empty() && track.position.HoldsUntil(time) <= time) {
            const float frame = Time::kFrameTime * std::max(speed, 0.0f);
            until = std::min(until, MovedAPixelAt(track, pose->ObjectOf(track), time, clip.length, frame));
        } else {
            hold(track.position);
        }
        hold(track.scale);
        hold(track.rotation);
        hold(track.alpha);
        hold(track.color);
        hold(track.fill);
        hold(track.active);
        hold(track.sprite);
    }
    if (until <= time) return 0;
    if (speed <= 0) return kStillForever;
    double seconds = (until - time) / speed;
    return unscaledTime ? seconds : Time::RealSecondsFor(seconds);
}

const AnimationState* Animator::FindState(std::string_view name) const {
    return clips ? clips->Find(name) : nullptr;
}

void Animator::Ask(Request request) {
    if (!request.state) return;
    if (IsRunning()) {
        Enter(std::move(request));
    } else {
        waiting = std::move(request);
    }
}

void Animator::Enter(Request request) {
    if (!pose) pose = std::make_unique<Pose>(Object());
    const AnimationState* interrupted = IsPlaying() ? state : nullptr;
    state = request.state;
    onDone = std::move(request.done);
    time = Clamp01(request.normalizedTime) * state->clip->length;
    fresh = true;
    finished = false;
    enteredFrame = Time::Frame();
    int entry = ++entries;
    restingBefore = nullptr;
    if (!request.chained) {
        doingsSeen = Input::Doings();
        passesPlayed = state->passes > 0 ? 1 : 0;
    }

    // Nothing is left hanging halfway: a loop returns to rest, any other clip goes to its end.
    if (interrupted && interrupted != state) {
        if (interrupted->loop) {
            pose->Release(*interrupted->clip);
        } else {
            pose->Show(*interrupted->clip, interrupted->clip->length);
        }
    }
    if (entry == entries) pose->Show(*state->clip, time);
}

void Animator::EnterFirstState() {
    if (clips) Ask({FindState(firstState.empty() ? clips->defaultState : firstState)});
}

// Showing a pose can activate objects and events call handlers: either may change the state, or the clips.
void Animator::Advance(float seconds) {
    constexpr float kTolerance = 1e-5f;
    std::shared_ptr<const AnimationClip> clip = state->clip;
    int entry = entries;
    float from = time;
    bool passEnds = time + seconds + kTolerance >= clip->length;
    float to = passEnds ? clip->length : time + seconds;
    bool wraps = passEnds && state->loop && clip->length > 0;
    if (wraps && RestsBefore(*state)) {
        // At rest, a loop holds the pose with which its passes begin, and its next pass begins from there.
        time = 0;
        pose->Show(*clip, 0);
        if (entry == entries) FireEvents(*clip, from, to);
        if (entry == entries) FinishPass();
        return;
    }
    time = wraps ? std::fmod(std::max(time + seconds - clip->length, 0.0f), clip->length) : to;

    pose->Show(*clip, time);
    if (entry == entries) FireEvents(*clip, from, to);
    if (entry == entries && wraps) {
        fresh = true;
        FireEvents(*clip, 0, time);
    }
    if (entry == entries && passEnds) FinishPass();
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    int entry = entries;
    bool includeStart = std::exchange(fresh, false);
    for (const AnimationEvent& event : clip.events) {
        bool due = (event.time > from || (includeStart && event.time == from)) && event.time <= to;
        if (due && entry == entries) Guarded([&] { Fire(event, Object()); });
    }
}

void Animator::FinishPass() {
    Action<> done = std::exchange(onDone, nullptr);
    finished = !state->loop;
    if (!state->next.empty()) {
        const AnimationState* upcoming = FindState(state->next);
        if (upcoming && !RestsBefore(*upcoming)) Ask({.state = upcoming, .chained = true});
    }
    done();
}

void Animator::Reset() {
    state = nullptr;
    onDone = nullptr;
    waiting.reset();
    parameters.clear();
    restingBefore = nullptr;
    passesPlayed = 0;
    ++entries;
    if (pose) pose->ReleaseAll();
}

}  // namespace pemmle
