// The handles, and the list of everything that is playing. The tweens themselves are in tween_makers.cpp.
#include "engine/motion/tween.h"

#include "engine/core/deferred.h"
#include "engine/core/time.h"
#include "engine/motion/playback.h"

namespace pemmle {
namespace {

// Owns the playbacks; handles hold only weak pointers, so a playback that leaves this list is gone
// unless a sequence or a running call still holds it.
std::vector<std::shared_ptr<Playback>> playing;

/// Walks by index and only over what is there now, because callbacks start new tweens.
template <class Visit>
void ForEachPlaying(Visit visit) {
    // The count is read once, so tweens started by a visit wait for the next walk. The current
    // size is checked as well, because a visit may empty the list through Clear.
    for (std::size_t i = 0, count = playing.size(); i < std::min(count, playing.size()); ++i) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a visit may start tweens, moving `playing`
        std::shared_ptr<Playback> playback = playing[i];
        if (!playback->inSequence) visit(*playback);
    }
}

template <class Value>
void Set(const std::weak_ptr<Playback>& playback, Value Playback::*setting, Value value) {
    if (auto live = playback.lock()) (*live).*setting = std::move(value);
}

// The cast holds because the constructor of Sequence puts a Timeline behind the handle. Null once
// the timeline has ended.
std::shared_ptr<Timeline> TimelineOf(const std::weak_ptr<Playback>& playback) {
    return std::static_pointer_cast<Timeline>(playback.lock());
}

// Takes no time on a timeline, so whatever is appended next starts at the same moment.
std::shared_ptr<Playback> CallAtOnce(Action<> call) {
    auto playback = std::make_shared<Playback>(0.0f);
    playback->onComplete = std::move(call);
    return playback;
}

}  // namespace

Tween TweenStarter::Start(std::shared_ptr<Playback> playback) {
    return Tween(playing.emplace_back(std::move(playback)));
}

Tween Tween::Ease(Curve curve) const {
    Set(playback, &Playback::curve, std::move(curve));
    return *this;
}

Tween Tween::Delay(float seconds) const {
    Set(playback, &Playback::delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    // -3 becomes kForever, 0 becomes 1 and 3 stays 3.
    Set(playback, &Playback::loops, count < 0 ? kForever : std::max(count, 1));
    Set(playback, &Playback::loopType, type);
    return *this;
}

Tween Tween::Unscaled() const {
    Set(playback, &Playback::unscaled, true);
    return *this;
}

Tween Tween::OnStart(Action<> action) const {
    Set(playback, &Playback::onStart, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action<> action) const {
    Set(playback, &Playback::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnLoop(Action<> action) const {
    Set(playback, &Playback::onLoop, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    Set(playback, &Playback::onComplete, std::move(action));
    return *this;
}

Tween Tween::Pause() const {
    Set(playback, &Playback::paused, true);
    return *this;
}

Tween Tween::Resume() const {
    Set(playback, &Playback::paused, false);
    return *this;
}

bool Tween::IsActive() const {
    auto live = playback.lock();
    return live && live->IsActive();
}

bool Tween::IsPlaying() const {
    // The order matters: the second lock is dereferenced unchecked, which is allowed only after
    // IsActive has found the playback.
    return IsActive() && !playback.lock()->paused;
}

void Tween::Kill(Finish finish) const {
    if (auto live = playback.lock()) live->Kill(finish);
}

void Tween::KillAll(TweenTarget target, Finish finish) {
    // An empty target matches nothing. Killed playbacks stay in the list until the next Update
    // removes them.
    ForEachPlaying([&](Playback& each) {
        if (each.Changes(target.object.Get())) each.Kill(finish);
    });
}

void Tween::KillOwnedBy(const Tracked* owner, Finish finish) {
    ForEachPlaying([&](Playback& each) {
        if (each.IsOwnedBy(owner)) each.Kill(finish);
    });
}

Wait Tween::AsWait() const {
    // The wait copies the handle and so does not keep the playback alive. A paused tween is still
    // active and keeps the wait going.
    return {[tween = *this] { return !tween.IsActive(); }};
}

Sequence::Sequence(const Tracked* owner) : Tween(TweenStarter::Start(std::make_shared<Timeline>())) {
    // The lock cannot fail here, since the list has just taken ownership of the timeline.
    playback.lock()->BindToOwner(owner);
}

Sequence Sequence::Append(const Tween& tween) const {
    if (auto timeline = TimelineOf(playback)) timeline->Append(tween.playback.lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto timeline = TimelineOf(playback)) timeline->Insert(timeline->LastAppended(), tween.playback.lock());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (auto timeline = TimelineOf(playback)) timeline->Insert(atSeconds, tween.playback.lock());
    return *this;
}

Sequence Sequence::Interval(float seconds) const {
    // A bare Playback applies nothing, so it only fills time.
    if (auto timeline = TimelineOf(playback)) timeline->Append(std::make_shared<Playback>(seconds));
    return *this;
}

Sequence Sequence::Call(Action<> call) const {
    if (auto timeline = TimelineOf(playback)) timeline->Append(CallAtOnce(std::move(call)));
    return *this;
}

Sequence Sequence::InsertCall(float atSeconds, Action<> call) const {
    if (auto timeline = TimelineOf(playback)) timeline->Insert(atSeconds, CallAtOnce(std::move(call)));
    return *this;
}

void Tweens::Update() {
    float scaled = Time::Delta();
    float unscaled = Time::UnscaledDelta();
    const Deferred::Later later("a tween's callback");
    ForEachPlaying([&](Playback& each) {
        if (!each.paused) each.Advance(each.unscaled ? unscaled : scaled);
    });
    // Removal waits until the walk is over, because it shifts the indexes. Parts of a sequence
    // leave too; their timeline holds them from then on. Paused tweens stay, as pausing does not
    // make them inactive.
    std::erase_if(playing, [](const auto& each) { return each->inSequence || !each->IsActive(); });
}

void Tweens::Clear() {
    // The list is emptied first, so the loop walks a vector that nobody else can reach. Unlike
    // ForEachPlaying it also kills sequence parts that are still listed.
    for (const auto& each : std::exchange(playing, {})) each->Kill(Finish::No);
}

int Tweens::ActiveCount() {
    int count = 0;
    // Paused tweens count, and a sequence counts as one, whatever it contains.
    ForEachPlaying([&](const Playback& each) { count += each.IsActive() ? 1 : 0; });
    return count;
}

}  // namespace pemmle
