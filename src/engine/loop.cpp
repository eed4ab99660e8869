#include "engine/loop.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/deferred.h"
#include "engine/core/log_output.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/motion/tween.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/layout_groups.h"

namespace pemmle::Loop {
namespace {

/// How long quitting waits for each request that is still on its way, such as a last upload.
constexpr std::chrono::milliseconds kQuitPatience(250);
/// The most fixed time that one frame catches up on. A frame after a rest is as long as the rest, and the steps of an
/// hour would hold up the frame that the player's touch woke.
constexpr float kMostFixedTimeOwed = 0.25f;

/// Work for the next frame, and whether it is news from outside, which is an act.
struct Posted {
    Action<> work;
    bool act = false;
};

std::mutex postedLock;
std::vector<Posted> posted;
std::function<void()> waker;

float fixedTimeOwed = 0;
bool hasFocus = true;
bool covered = false;
bool quitRequested = false;

std::vector<Posted> TakePosted() {
    std::scoped_lock lock(postedLock);
    return std::exchange(posted, {});
}

/// What was asked for in earlier frames and is now ready.
void DeliverResults() {
    Log::DeliverPending();
    Http::Update();
    for (const Posted& each : TakePosted()) {
        const Deferred::Later later("work posted to the next frame");
        std::optional<Deferred::Act> act;
        if (each.act) act.emplace("News");
        Guarded(each.work);
    }
    Scenes::Update();
}

void RunFixedSteps(Stage& stage) {
    fixedTimeOwed = std::min(fixedTimeOwed + Time::Delta(), kMostFixedTimeOwed);
    for (; fixedTimeOwed >= Time::kFixedStep; fixedTimeOwed -= Time::kFixedStep) {
        stage.FixedUpdate();
    }
}

void EndFrame(Stage& stage) {
    Routines::EndFrame();
    stage.BuryDoomed();
    stage.FreeBuried();
    Prefs::Commit();
}

}  // namespace

void Step(float seconds) {
    if (!hasFocus) {
        Http::Transfer();
        Time::Jump(std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(seconds)));
        return;
    }
    Stage& stage = Stage::Get();
    Time::BeginFrame(seconds);
    Audio::Update();
    DeliverResults();
    stage.Start();
    RunFixedSteps(stage);
    Pointer::Update();
    stage.Update();
    Routines::Update();
    Tweens::Update();
    stage.LateUpdate();
    RebuildAllLayouts();
    EndFrame(stage);
}

namespace {

void Queue(Posted work) {
    std::scoped_lock lock(postedLock);
    posted.push_back(std::move(work));
    if (waker) waker();
}

}  // namespace

void Post(Action<> work) {
    Queue({std::move(work)});
}

void PostAct(Action<> work) {
    Queue({std::move(work), /*act=*/true});
}

void SetWaker(std::function<void()> wake) {
    std::scoped_lock lock(postedLock);
    waker = std::move(wake);
}

namespace {

bool HasPosted() {
    std::scoped_lock lock(postedLock);
    return !posted.empty();
}

bool PointerBusy() {
    const Input::Frame& input = Input::Unshielded();
    return Input::HasPending() || input.pressed || input.held || input.released;
}

/// The first of the engine's own reasons for a frame, if it has one.
const char* EngineBusy() {
    if (HasPosted()) return "posted work";
    if (PointerBusy()) return "input";
    if (Http::HasPending()) return "a request";
    if (Scenes::HasPending()) return "a scene load";
    if (Tweens::ActiveCount() > 0) return "a tween";
    return nullptr;
}

/// A component by its class and its object, as the log and the driver name what asked for a frame.
std::string Named(const Component& component) {
    return fmt::format("{} on {}", TypeName(typeid(component)), component.Object().Path());
}

}  // namespace

double StillFor(std::string* cause) {
    if (const char* busy = EngineBusy()) {
        if (cause) *cause = busy;
        return 0;
    }
    const Component* routineOwner = nullptr;
    double still = Routines::StillFor(cause ? &routineOwner : nullptr);
    if (cause) *cause = routineOwner ? "a routine of " + Named(*routineOwner) : "a routine";
    if (still <= 0) return 0;
    Stage::Stillness components = Stage::Get().Still();
    if (components.seconds < still) {
        still = components.seconds;
        if (cause) *cause = components.soonest ? Named(*components.soonest) : "a component starting or going";
    }
    if (const double sound = Audio::StillFor(); sound < still) {
        still = sound;
        if (cause) *cause = "the sound device";
    }
    if (cause && still == Component::kStillForever) *cause = "nothing";
    return still;
}

namespace {

/// The game is in the foreground while its window has the focus and nothing covers it. It hears each change of that
/// once, whichever of the two brought it about.
bool InForeground() {
    return hasFocus && !covered;
}

template <typename Change>
void ChangeForeground(Change change) {
    bool before = InForeground();
    change();
    if (InForeground() == before) return;
    Stage::Get().NotifyFocus(!before);
    Audio::SetSuspended(before);
}

}  // namespace

void SetFocus(bool focused) {
    if (hasFocus == focused) return;
    ChangeForeground([focused] { hasFocus = focused; });
    Prefs::Flush();
}

void SetCovered(bool isCovered) {
    ChangeForeground([isCovered] { covered = isCovered; });
}

bool HasFocus() {
    return hasFocus;
}

void RequestQuit() {
    quitRequested = true;
}

bool QuitRequested() {
    return quitRequested;
}

void Shutdown() {
    Stage& stage = Stage::Get();
    stage.NotifyQuit();
    stage.Clear(/*spareKept=*/false);
    Input::Reset();
    Tweens::Clear();
    TakePosted();
    EndFrame(stage);
    Prefs::Flush();
    Http::Settle(kQuitPatience);
    Http::AbortAll();
}

}  // namespace pemmle::Loop
