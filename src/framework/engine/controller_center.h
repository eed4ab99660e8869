// The registry of modules. It passes the engine's calls on to all of them, in the order they were registered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/module.h"

namespace pemmle {

/// What a module throws ends that call for the modules after it.
class ControllerCenter {
public:
    /// The least of the modules'.
    double StillFor() const;

    /// The module of that class, made now unless it is registered already.
    template <std::derived_from<IModule> T>
    T& Registered() {
        if (Ref<T> known = FindModule<T>()) return *known;
        auto module = std::make_unique<T>();
        T& made = *module;
        modules.push_back(std::move(module));
        return made;
    }

    template <std::derived_from<IModule> T>
    Ref<T> FindModule() const {
        for (const auto& module : modules) {
            if (auto* found = dynamic_cast<T*>(module.get())) return found;
        }
        return nullptr;
    }

    std::size_t Count() const { return modules.size(); }
    /// The class names of the modules, in the order they were registered.
    std::vector<std::string> Names() const;

    void Init();
    void Execute(float deltaTime);
    /// Shuts every module.
    void Release();
    /// Empties the registry. The modules live as long as this object, because one of them may be the caller.
    void UnRegisteredAll();

private:
    template <class F>
    void ForEachModule(F visit);

    std::vector<std::unique_ptr<IModule>> modules;
    std::vector<std::unique_ptr<IModule>> retired;
};

}  // namespace pemmle
