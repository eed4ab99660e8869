// The back key. It is offered to listeners by priority, newest first, until one takes it.
//
//     KeyEventManager::AddBackPressListener(KeyEventManager::Priority::normal, {this, &Home::OnBack});
#pragma once

#include <limits>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "framework/engine/module.h"
#include "framework/runtime/func.h"

namespace pemmle {

class KeyEventManager : public IModule {
public:
    /// Higher ones are asked first.
    enum class Priority { lower, low, normal, high, higher, hpp, hppp };

    /// Answers true to take the press. It ends with its owner.
    using Listener = Func<bool>;

    /// These act on the running game's module, and do nothing when there is none.
    static void AddBackPressListener(Priority priority, Listener listener);
    static void RemoveBackPressListener(Priority priority, const Listener& listener);

    void Execute(float deltaTime) override;
    /// It answers the back key, and a key wakes the game.
    double StillFor() const override { return std::numeric_limits<double>::infinity(); }
    /// Offers one press. True when a listener took it.
    bool HandleBackPress();

private:
    std::map<Priority, std::vector<Listener>, std::greater<>> backListeners;
};

/// Swallows the back key for as long as it exists.
class InterceptKeyEvent : public Component {
protected:
    void OnStart() override;
};

}  // namespace pemmle
