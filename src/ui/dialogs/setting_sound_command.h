// Applies the stored music and sound switches at the start of the game.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

/// Being bound does the work; dispatching it changes nothing.
class SettingSoundCommand : public ICommand {
public:
    void Initialize() override;
    void Execute() override {}
};

}  // namespace pemmle
