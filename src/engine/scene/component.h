// Components give scene objects their look and behaviour.
#pragma once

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

protected:
    /// Once, when the object first becomes active. Fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, when everything created with this component has had `OnCreate`.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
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

    SceneObject* object = nullptr;
    Factory factory = nullptr;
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

}  // namespace pemmle
