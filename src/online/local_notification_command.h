// Bound at the start of the game, in game/flow/game_commands.cpp.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

// TODO(online)
class LocalNotificationCommand : public ICommand {
public:
    void Execute() override {}
};

}  // namespace pemmle
