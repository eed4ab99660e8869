// Bound at the start of the game, in game/flow/game_commands.cpp.
#pragma once

#include "framework/commands/command_binder.h"
#include "framework/utils/player_utils.h"

namespace pemmle {

// TODO(game/word)
class LoadLevelCommand : public ICommand {
public:
    void Execute() override { XUtils::LoadLastClassicLevel(); }
};

}  // namespace pemmle
