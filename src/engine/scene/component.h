// Components give scene objects their look and behaviour.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace pemmle {

class Fields;
class SceneObject;

/// Whatever a hook throws is logged, and the frame goes on. A constructor only sets defaults: the component has no
/// object yet, and layouts keep components that never run.
class Component : public Tracked {
public:
    using Factory = std::unique_ptr<Component> (*)();

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists what a layout can set and a clone takes over. An override calls its base first.
    virtual void Describe(Fields&) {}

    SceneObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// The routine ends when the object is deactivated or this component destroyed, but not when it is only disabled.
    /// On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { Routines::StopAll(*this); }

    static constexpr double kStillForever = std::numeric_limits<double>::infinity();
    /// How many seconds of real time can pass before this component's per-frame hooks have work again, if nothing
    /// else happens meanwhile; input, a routine, a tween or a reply that wakes the game runs them anyway. One without
    /// hooks of its own is still for ever; one that has them is taken to need every frame, unless it says better.
    virtual double StillFor() const;

protected:
    /// Once, when the object first becomes active. Fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, when everything created with this component has had `OnCreate`.
    virtual void OnStart() {}
    virtual void FixedUpdate() { emptyHooks |= kEmptyFixedUpdate; }
    virtual void Update() { emptyHooks |= kEmptyUpdate; }
    virtual void LateUpdate() { emptyHooks |= kEmptyLateUpdate; }
    virtual void OnDisable() {}
    /// Only for a component that had `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class Cloner;
    friend class LayoutBuilder;

    // The hooks above mark themselves when they run, so that a component whose class left them alone is skipped.
    static constexpr std::uint8_t kEmptyFixedUpdate = 1;
    static constexpr std::uint8_t kEmptyUpdate = 2;
    static constexpr std::uint8_t kEmptyLateUpdate = 4;
    static constexpr std::uint8_t kAllHooksEmpty = kEmptyFixedUpdate | kEmptyUpdate | kEmptyLateUpdate;

    SceneObject* object = nullptr;
    Factory factory = nullptr;
    std::uint8_t emptyHooks = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool doomed = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

bool RegisterComponent(std::string_view name, Component::Factory factory);
/// Null for an unknown name.
Component::Factory FindComponentFactory(std::string_view name);

/// Lets layouts name a component. Goes in its source file, inside the namespace.
#define PEMMLE_COMPONENT(Type)                               \
    [[maybe_unused]] static const bool k##Type##Registered = \
        ::pemmle::RegisterComponent(#Type, &::pemmle::MakeComponent<Type>)

/// The same, for a class that layouts know by another name: the layouts' name is kept when the class is renamed.
#define PEMMLE_COMPONENT_NAMED(Type, name)                   \
    [[maybe_unused]] static const bool k##Type##Registered = \
        ::pemmle::RegisterComponent(name, &::pemmle::MakeComponent<Type>)

}  // namespace pemmle
