// Bases of the classes that have one instance, made on first use.
#pragma once

#include <memory>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "framework/engine/app_engine.h"

namespace pemmle {

/// A plain object that lasts for the whole process: a restart does not touch it.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() {
        if (!Stored()) {
            Stored() = std::make_unique<T>();  // first, because `Init` may ask for the instance
            static_cast<Singleton&>(*Stored()).Init();
        }
        return *Stored();
    }

    /// Drops the instance; the next use makes a new one.
    static void Release() { Stored().reset(); }

protected:
    virtual void Init() {}

private:
    // Only `T` derives from this, so that one type cannot take another's instance.
    Singleton() = default;
    friend T;

    static std::unique_ptr<T>& Stored() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

/// "Root", the parent of the component singletons. Made on first use.
SceneObject& SingletonRoot();

/// A component that lasts across scenes, until the next restart. One that a scene holds is used when there is one.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        if (!mInstance) mInstance = Scenes::FindOfType<T>();
        if (!mInstance) mInstance = SceneObject::Create(TypeName(typeid(T)), SingletonRoot()).template Add<T>();
        return *mInstance;
    }

    /// The instance, without making one.
    static Ref<T> Existing() { return mInstance; }

    void DestroySelf() {
        Dispose();
        mInstance = nullptr;
        Destroy(Object());
    }

protected:
    /// An override calls this first.
    void OnCreate() override {
        if (!mInstance) mInstance = static_cast<T*>(this);
        if (!Object().Parent()) AppEngine::AddDontGameObject(Object());
    }

    virtual void Dispose() {}

private:
    // Only `T` derives from this, so that one type cannot take another's instance.
    MonoSingleton() = default;
    friend T;

    static inline Ref<T> mInstance;
};

}  // namespace pemmle
