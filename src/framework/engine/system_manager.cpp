/*
 * Starts the installed systems one after another through a queue state machine, while frame, shut
 * and pause calls go straight to all of them in installation order, started or not.
 */
#include "framework/engine/system_manager.h"

#include <algorithm>

namespace pemmle {

void ISystem::Enter() {
    BaseState::Enter();
    InitSystem();
}

void SystemManager::Install(std::unique_ptr<ISystem> system) {
    // Queued before the move below, which leaves `system` empty.
    stateMachine.AddQueueState(system->Init(stateMachine));
    systems.push_back(std::move(system));
}

void SystemManager::Init() {
    stateMachine.StartRun();
}

void SystemManager::Execute(float deltaTime) {
    for (const auto& system : systems) system->Execute(deltaTime);
}

double SystemManager::StillFor() const {
    double still = std::numeric_limits<double>::infinity();
    // The smallest wait wins: infinity and 0.5 give 0.5.
    for (const auto& system : systems) still = std::min(still, system->StillFor());
    return still;
}

void SystemManager::Shut() {
    for (const auto& system : systems) system->Shut();
}

void SystemManager::Pause(bool pause) {
    for (const auto& system : systems) system->Pause(pause);
}

}  // namespace pemmle
