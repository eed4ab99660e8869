// Installable game systems, and the module that starts them one after another.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "framework/engine/module.h"
#include "framework/states/state_machine.h"

namespace pemmle {

class ISystem : public BaseState {
public:
    void Enter() override;

    /// Starts the system. The next one starts when this calls `OnCompleted`, which by default is at once.
    virtual void InitSystem() { OnCompleted(); }
    /// Every frame from installation on, so also before `InitSystem`.
    virtual void Execute(float /*deltaTime*/) { executesNothing = true; }
    /// As a module's.
    virtual double StillFor() const { return executesNothing ? std::numeric_limits<double>::infinity() : 0; }
    virtual void Shut() {}
    virtual void Pause(bool /*pause*/) {}

private:
    bool executesNothing = false;
};

class SystemManager : public IModule {
public:
    /// A class that is installed already is left as it is.
    template <std::derived_from<ISystem> T>
    void InstallSystem() {
        if (!GetSystem<T>()) Install(std::make_unique<T>());
    }

    template <std::derived_from<ISystem> T>
    Ref<T> GetSystem() const {
        for (const auto& system : systems) {
            if (auto* found = dynamic_cast<T*>(system.get())) return found;
        }
        return nullptr;
    }

    /// `callback` runs once the last system has started.
    void Complete(Action<> callback) { stateMachine.OnLastStateCompleted(std::move(callback)); }

    void Init() override;
    void Execute(float deltaTime) override;
    double StillFor() const override;
    void Shut() override;
    void Pause(bool pause) override;

private:
    void Install(std::unique_ptr<ISystem> system);

    CommQueueStateMachine stateMachine;
    std::vector<std::unique_ptr<ISystem>> systems;
};

}  // namespace pemmle
