// The base of the game's long-lived services.
#pragma once

#include "engine/core/action.h"

namespace pemmle {

/// A module is made at every start and shut at a restart. It stays allocated until the next start replaces it.
class IModule : public Tracked {
public:
    /// Once, when the sheets and the data models are there.
    virtual void Init() {}
    /// Every frame from registration on, so also before `Init`.
    virtual void Execute(float /*deltaTime*/) {}
    virtual void Shut() {}
    /// The framework never calls this.
    virtual void Pause(bool /*pause*/) {}
};

}  // namespace pemmle
