/*
 * Drives the life of objects and components: `Refresh` turns changed flags into hooks, and the
 * frame steps run the start and update hooks. Destruction has three stages: dooming disables at
 * once, burying runs the destroy hooks and detaches, and `FreeBuried` releases the memory. Raw
 * pointers therefore stay usable until that last step, which must first drop the dying components
 * from `created`. Hooks may change the scene while they run, so the loops here use copies or
 * indexes and read the flags again.
 */
#include "engine/scene/stage.h"

#include <algorithm>

namespace pemmle {
namespace {

// Searches by address and keeps the order of what remains, which for objects is the draw order. If
// the item is missing it throws and leaves the list as it was.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    auto found = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    if (found == owners.end()) throw std::logic_error("the object is not in the scene");
    auto taken = std::move(*found);
    owners.erase(found);
    return taken;
}

}  // namespace

Stage& Stage::Get() {
    // Never destroyed: objects are taken down by `Loop::Shutdown`, while what their destructors use is still there.
    static auto* stage = new Stage;
    return *stage;
}

// The active flag is left as it was, so the caller has to `Refresh` afterwards. The reference
// outlasts growth of the list, which moves only the owning pointers.
SceneObject& Stage::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    object->parent = parent;
    return *ChildrenOf(parent).emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> Stage::Detach(SceneObject& object) {
    // The parent picks the list to search, so it is cleared only after this.
    auto taken = Take(ChildrenOf(object.parent), object);
    object.parent = nullptr;
    return taken;
}

void Stage::Refresh(SceneObject& tree) {
    Refresh(std::array{&tree});
}

void Stage::Refresh(std::span<SceneObject* const> trees) {
    std::vector<Component*> changed;
    // The flags of all the trees settle before the first hook runs.
    for (SceneObject* tree : trees) UpdateActiveFlags(*tree, changed);

    // Hooks may switch things again, so each step looks at the flags as they are by then.
    for (Component* component : changed) {
        // All routines of what went inactive stop before the first disable hook runs.
        if (!component->object->activeInScene) component->StopAllRoutines();
    }
    for (Component* component : changed) {
        if (!component->object->activeInScene) SyncRunning(*component);
    }
    for (Component* component : changed) CreateIfDue(*component);
    // Components already switched off above are passed over, as their `running` is up to date.
    for (Component* component : changed) SyncRunning(*component);
}

void Stage::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& changed) {
    bool active = object.activeSelf && !object.doomed && (!object.parent || object.parent->activeInScene);
    // An unchanged flag ends the walk, since a child's flag depends only on its own state and its
    // parent's. Switching a child on under an inactive parent thus runs no hook. Components are
    // listed before those of the children, which gives the order of parents first.
    if (std::exchange(object.activeInScene, active) == active) return;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (const auto& child : object.children) UpdateActiveFlags(*child, changed);
}

void Stage::CreateIfDue(Component& component) {
    if (component.created || component.doomed || !component.object->activeInScene) return;
    // Marked and listed before the hook, so a `Refresh` from inside it cannot create the component
    // twice.
    component.created = true;
    created.push_back(&component);
    Guarded([&] { component.OnCreate(); });
}

void Stage::SyncRunning(Component& component) {
    bool due = component.created && component.enabled && !component.doomed && component.object->activeInScene;
    // `running` changes before the hook, so a nested call finds nothing left to do. Before the
    // create hook `due` is false, so enabling never comes ahead of creating.
    if (std::exchange(component.running, due) == due) return;
    startsPending |= due && !component.started;
    Guarded([&] { due ? component.OnEnable() : component.OnDisable(); });
}

void Stage::Doom(SceneObject& object) {
    // Only the top object is marked and listed; `Refresh` then finds its whole subtree inactive
    // and disables it.
    if (std::exchange(object.doomed, true)) return;
    doomedObjects.emplace_back(object);
    Refresh(object);
}

void Stage::Doom(Component& component) {
    if (std::exchange(component.doomed, true)) return;
    doomedComponents.emplace_back(component);
    // The object may stay active, so no `Refresh` stops the routines of this one component.
    component.StopAllRoutines();
    SyncRunning(component);
}

void Stage::RunDestroyHook(Component& component) {
    component.doomed = true;
    // Only a component whose create hook was called gets a destroy hook, and only once.
    if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
}

void Stage::Bury(SceneObject& object) {
    // A destroy hook may itself bury this object; the handle is then empty and the rest is
    // skipped.
    Ref<SceneObject> alive = object;
    for (Component* component : object.ComponentsBelow(Include::Inactive)) {
        // An earlier hook may have moved it out of harm's way.
        if (component->object->IsInside(object)) RunDestroyHook(*component);
    }
    if (!alive) return;
    ExpireTree(object);
    buriedObjects.push_back(Detach(object));
}

void Stage::Bury(Component& component) {
    Ref<Component> alive = component;
    RunDestroyHook(component);
    if (!alive) return;
    component.Expire();
    buriedComponents.push_back(Take(component.object->components, component));
}

void Stage::ExpireTree(SceneObject& object) {
    object.doomed = true;
    object.Expire();
    for (const auto& component : object.components) {
        // Cleared even where no destroy hook ran, so `FreeBuried` drops the pointer from `created`
        // before the memory goes.
        component->created = false;
        component->Expire();
    }
    for (const auto& child : object.children) ExpireTree(*child);
}

void Stage::Clear(bool spareKept) {
    // Listed first, because hooks may change `roots`. All are doomed before any is buried, so the
    // disable hooks of every leaving root come before the first destroy hook.
    std::vector<Ref<SceneObject>> leaving;
    for (const auto& root : roots) {
        if (!spareKept || !root->keptAcrossScenes) leaving.emplace_back(*root);
    }
    for (const auto& root : leaving) Destroy(root);
    BuryDoomed();
}

void Stage::Start() {
    // The flag is cleared before each pass, so whatever a start hook enables is started by another
    // pass.
    while (std::exchange(startsPending, false)) {
        for (Component* component : Running()) {
            if (component->running && !std::exchange(component->started, true)) Guarded([&] { component->OnStart(); });
        }
    }
}

void Stage::FixedUpdate() {
    RunOnStarted(&Component::FixedUpdate, Component::kEmptyFixedUpdate);
}
void Stage::Update() {
    RunOnStarted(&Component::Update, Component::kEmptyUpdate);
}
void Stage::LateUpdate() {
    RunOnStarted(&Component::LateUpdate, Component::kEmptyLateUpdate);
}

void Stage::RunOnStarted(void (Component::*hook)(), std::uint8_t emptyMark) {
    Start();
    // By index: hooks create components.
    for (std::size_t i = 0, count = created.size(); i < count; ++i) {
        Component* component = created[i];
        if (component->running && component->started && !(component->emptyHooks & emptyMark)) {
            Guarded([&] { (component->*hook)(); });
        }
    }
}

// Takes the shortest wait: 5, 2 and 8 seconds give 2. Pending starts or burials, and a running
// component not yet started, give 0. `soonest` is null when no component sets the limit.
Stage::Stillness Stage::Still() const {
    if (startsPending || !doomedObjects.empty() || !doomedComponents.empty()) return {0, nullptr};
    Stillness still{Component::kStillForever, nullptr};
    for (const Component* component : created) {
        if (!component->running) continue;
        double seconds = 0;
        // One that throws here throws in its hooks too, which log it; here it only keeps the frames going.
        if (component->started) {
            try {
                seconds = component->StillFor();
            } catch (const std::exception&) {
                seconds = 0;
            }
        }
        if (seconds < still.seconds) still = {seconds, component};
        if (seconds <= 0) break;
    }
    return still;
}

std::vector<Component*> Stage::Running() const {
    auto running = created;
    std::erase_if(running, [](const Component* component) { return !component->running; });
    return running;
}

void Stage::BuryDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // The list is emptied before its hooks run, so whatever they doom is left for the next
        // round. A child that was buried with its parent has an empty handle by its turn.
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) Bury(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) Bury(*object);
        }
    }
}

void Stage::FreeBuried() {
    if (buriedObjects.empty() && buriedComponents.empty()) return;
    std::erase_if(created, [](const Component* component) { return !component->created; });
    // Moved out first, in case a destructor destroys something else.
    auto components = std::exchange(buriedComponents, {});
    auto objects = std::exchange(buriedObjects, {});
}

// Every focus hook runs before the first pause hook. Losing focus gives `OnFocus(false)`, then
// `OnPause(true)`.
void Stage::NotifyFocus(bool focused) {
    for (Component* component : Running()) {
        if (component->running) Guarded([&] { component->OnFocus(focused); });
    }
    for (Component* component : Running()) {
        if (component->running) Guarded([&] { component->OnPause(!focused); });
    }
}

void Stage::NotifyQuit() {
    for (Component* component : Running()) {
        if (component->running) Guarded([&] { component->OnQuit(); });
    }
}

}  // namespace pemmle
