// Commands let one feature set off another's work without knowing its class.
//
//     CommandBinder::AddBinding<RubyFlyCommand>(GameEvent::RubyFly);
//     CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{...});
#pragma once

#include <any>
#include <memory>

#include "engine/core/ref.h"
#include "framework/commands/game_event.h"

namespace pemmle {

/// One command object serves every dispatch of its key.
class ICommand : public Tracked {
public:
    /// Once, when the command is bound.
    virtual void Initialize() {}
    virtual void Execute() = 0;
    /// When the binding is removed, but not when it is replaced.
    virtual void Release() {}

    /// The data of this dispatch; null when there is none or it is not a `T`. Text always comes as `std::string`.
    template <class T>
    const T* DataAs() const {
        return std::any_cast<T>(&Data);
    }

    std::any Data;
};

/// Bindings outlive a restart; the next start binds new commands over them.
namespace CommandBinder {

void AddBinding(GameEvent key, std::shared_ptr<ICommand> command);

template <std::derived_from<ICommand> T>
void AddBinding(GameEvent key) {
    AddBinding(key, std::make_shared<T>());
}

void RemoveBinding(GameEvent key);
/// Releases none of them.
void RemoveAllBinding();
/// Null when the key has no command.
std::shared_ptr<ICommand> ResolveBinding(GameEvent key);

/// Runs the key's command now, if it has one. What the command throws does not reach the caller.
void DispatchBinding(GameEvent key, std::any data = {});

}  // namespace CommandBinder
}  // namespace pemmle
