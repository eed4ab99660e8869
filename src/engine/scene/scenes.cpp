/*
 * Works through a queue of scene loads: one `Update` reads the layout of the first, and a later
 * one swaps it in through the `Stage` or fails it. The caller shares the `SceneLoad` with the
 * queue, so it can follow the progress or change `allowActivation` in between. Searches and counts
 * walk the roots that the `Stage` holds. The queue, the active name and the swap count belong to
 * the whole file, and nothing here locks them.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/core/allocator.h"
#include "engine/core/time.h"
#include "engine/layout/layout.h"
#include "engine/scene/cloner.h"
#include "engine/scene/stage.h"

namespace pemmle::Scenes {
namespace {

struct PendingScene {
    std::shared_ptr<SceneLoad> load;
    std::int64_t askedInFrame = 0;
    Asset<SceneLayout> layout;
};

std::deque<PendingScene> pending;
std::string activeName;
std::uint64_t swapCount = 0;

/// The scene before is freed at the end of the frame that swaps, and the new one's pictures are drawn in the frames
/// after; the pages left free between are handed back then.
constexpr std::int64_t kGiveBackAfterFrames = 30;
std::int64_t giveBackInFrame = -1;

// The old objects are gone and `Unloaded` has been sent before the name changes. Name and count
// change before `Refresh`, so the create and enable hooks already see the new scene.
void SwapIn(const SceneLayout& layout) {
    Stage& stage = Stage::Get();
    stage.Clear(/*spareKept=*/true);
    if (!activeName.empty()) Unloaded()(std::string(activeName));
    activeName = layout.name;
    ++swapCount;

    SceneObject& holder = stage.Adopt(Cloner::Copy(*layout.root), nullptr);
    // Child 0 is taken each time because `Detach` shortens the list; children A, B, C become roots
    // in that order.
    std::vector<SceneObject*> roots;
    while (holder.ChildCount() > 0) roots.push_back(&stage.Adopt(stage.Detach(holder.Child(0)), nullptr));
    // The returned owner is dropped, which frees the emptied holder here.
    stage.Detach(holder);
    // One call for all roots, so every create hook due runs before the first enable hook.
    stage.Refresh(roots);
    // A further swap moves this on: swaps in frames 100 and 120 give back once, in 150.
    giveBackInFrame = Time::Frame() + kGiveBackAfterFrames;
    Loaded()(layout.name);
}

// The entry leaves the queue first, because hooks and listeners may call `Load`. The results are
// set before `completed` tells of them.
void FinishFirst(bool succeeded) {
    PendingScene scene = std::move(pending.front());
    pending.pop_front();
    if (succeeded) SwapIn(*scene.layout);
    scene.load->failed = !succeeded;
    scene.load->progress = 1;
    scene.load->isDone = true;
    scene.load->completed();
}

/// The first active object, in draw order, that `matches`.
template <class Predicate>
SceneObject* FirstActive(SceneObject& object, const Predicate& matches) {
    if (!object.ActiveInScene()) return nullptr;
    if (matches(object)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = FirstActive(object.Child(i), matches)) return found;
    }
    return nullptr;
}

template <class Predicate>
SceneObject* FirstActive(const Predicate& matches) {
    for (const auto& root : Stage::Get().Roots()) {
        if (SceneObject* found = FirstActive(*root, matches)) return found;
    }
    return nullptr;
}

int CountTree(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountTree(object.Child(i));
    return count;
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string address, bool allowActivation) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{std::move(address), allowActivation});
    pending.push_back({load, Time::Frame()});
    return load;
}

const std::string& ActiveName() {
    return activeName;
}

std::uint64_t SwapCount() {
    return swapCount;
}

Signal<const std::string&>& Loaded() {
    static Signal<const std::string&> signal;
    return signal;
}

Signal<const std::string&>& Unloaded() {
    static Signal<const std::string&> signal;
    return signal;
}

void KeepAcrossScenes(SceneObject& root) {
    Stage::Get().Keep(root);
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Stage::Get().Roots()) roots.emplace_back(*root);
    return roots;
}

Ref<SceneObject> Find(std::string_view path) {
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    std::string_view name = path.substr(path.find_last_of('/') + 1);
    // The slash in front makes whole names match: "Menu/Play" finds "Root/Menu/Play" but not
    // "OldMenu/Play".
    std::string ending = fmt::format("/{}", path);
    return FirstActive(
        [&](const SceneObject& object) { return object.Name() == name && ('/' + object.Path()).ends_with(ending); });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FirstActive([&](const SceneObject& object) { return object.Tag() == tag; });
}

int ObjectCount() {
    int count = 0;
    for (const auto& root : Stage::Get().Roots()) count += CountTree(*root);
    return count;
}

bool HasPending() {
    return !pending.empty();
}

void Update() {
    if (Time::Frame() == giveBackInFrame) Allocator::GiveBack();
    if (pending.empty() || pending.front().askedInFrame == Time::Frame()) return;
    PendingScene& scene = pending.front();
    if (!scene.layout) {
        Guarded([&] { scene.layout = Assets::Load<SceneLayout>(scene.load->address); });
        scene.load->progress = SceneLoad::kReady;
        // This removes the entry that `scene` refers to, so `scene` must not be used afterwards.
        if (!scene.layout) FinishFirst(false);
    } else if (scene.load->allowActivation || pending.size() > 1) {
        // A load still held back fails here once another waits behind it, so it cannot block the
        // queue.
        FinishFirst(scene.load->allowActivation);
    }
}

}  // namespace pemmle::Scenes
