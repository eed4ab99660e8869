// Owns every live object and runs the components' hooks. Internal to the engine: the game uses scene_object.h and
// scenes.h.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class Stage {
public:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;

    static Stage& Get();

    const Objects& Roots() const { return roots; }
    /// The list that holds an object whose parent is `parent`.
    Objects& ChildrenOf(SceneObject* parent) { return parent ? parent->children : roots; }

    /// Puts a tree into the scene without running any hook; `Refresh` brings it to life.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);

    /// Runs the hooks that the trees' active flags call for: all disable hooks, then all create hooks, then all enable
    /// hooks, each parents first.
    void Refresh(std::span<SceneObject* const> trees);
    void Refresh(SceneObject& tree);
    void CreateIfDue(Component& component);
    void SyncRunning(Component& component);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    /// Runs the destroy hooks of something doomed, and takes it out of the scene.
    void Bury(SceneObject& object);
    void Bury(Component& component);

    void Keep(SceneObject& root) { root.keptAcrossScenes = true; }
    /// Destroys every root at once, but for those kept across scenes if `spareKept`.
    void Clear(bool spareKept);

    // The steps of a frame.
    void Start();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void BuryDoomed();
    void FreeBuried();

    /// How many seconds of real time the components can go without a frame, and the first that wants one soonest.
    struct Stillness {
        double seconds;
        const Component* soonest;
    };
    Stillness Still() const;

    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& changed);
    void RunDestroyHook(Component& component);
    void ExpireTree(SceneObject& object);
    void RunOnStarted(void (Component::*hook)(), std::uint8_t emptyMark);
    std::vector<Component*> Running() const;

    Objects roots;
    std::vector<Component*> created;  // in the order of their create hooks, which is the order of their updates
    bool startsPending = false;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    Objects buriedObjects;
    std::vector<std::unique_ptr<Component>> buriedComponents;
};

}  // namespace pemmle
