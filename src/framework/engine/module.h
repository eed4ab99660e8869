// The base of the game's long-lived services.
#pragma once

#include <limits>

#include "engine/core/action.h"

namespace pemmle {

/// A module is made at every start and shut at a restart. It stays allocated until the next start replaces it.
class IModule : public Tracked {
public:
    /// Once, when the sheets and the data models are there.
    virtual void Init() {}
    /// Every frame from registration on, so also before `Init`.
    virtual void Execute(float /*deltaTime*/) { executesNothing = true; }
    /// How many seconds of real time can pass before `Execute` has work again, if nothing else happens. A module that
    /// has its own `Execute` is taken to need every frame unless it says better; the others never need one.
    virtual double StillFor() const { return executesNothing ? std::numeric_limits<double>::infinity() : 0; }
    virtual void Shut() {}
    /// The framework never calls this.
    virtual void Pause(bool /*pause*/) {}

private:
    bool executesNothing = false;
};

}  // namespace pemmle
