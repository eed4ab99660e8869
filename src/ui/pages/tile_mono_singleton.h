// The base of a component of which a scene holds one: the tile scene's page navigator.
#pragma once

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace pemmle {

/// Unlike `MonoSingleton`, the instance is not kept across scenes: it goes with the scene that holds it. A second
/// copy that comes to life while one is registered destroys itself.
///
/// `T` may give `static T& MakeInstance()` for the case where the loaded scenes hold none; otherwise an object named
/// after `T` is made with a bare `T` on it.
template <class T>
class TileMonoSingleton : public Component {
public:
    static T& Instance() {
        if (!instance) instance = Scenes::FindOfType<T>();
        if (!instance) {
            if constexpr (requires { T::MakeInstance(); }) {
                instance = T::MakeInstance();
            } else {
                instance = SceneObject::Create(TypeName(typeid(T))).template Add<T>();
            }
        }
        return *instance;
    }

    /// The registered instance, without making one.
    static Ref<T> Existing() { return instance; }
    /// A registered instance is enabled.
    static bool IsInstanceUseful() { return useful && instance; }

protected:
    /// An override calls these first.
    void OnCreate() override { Register(); }
    void OnEnable() override { Register(); }
    void OnDisable() override {
        // A copy that destroys itself must not take the registration of the one it made way for.
        if (instance.Get() != this) return;
        instance = nullptr;
        useful = false;
    }

private:
    TileMonoSingleton() = default;
    friend T;

    void Register() {
        if (madeWay) return;
        if (!instance) {
            instance = static_cast<T*>(this);
        } else if (instance.Get() != this) {
            Log::Error("The class already has an instance. ");
            madeWay = true;
            Destroy(Ref<Component>(this));
            return;
        }
        useful = true;
    }

    bool madeWay = false;

    static inline Ref<T> instance;
    static inline bool useful = false;
};

}  // namespace pemmle
