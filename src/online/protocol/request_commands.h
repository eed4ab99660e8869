// Bound at the start of the game, in game/flow/game_commands.cpp.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

// TODO(online)
class ReqGiftCommand : public ICommand {
public:
    static bool NeedReqConfig() { return true; }
    static bool CheckIfHasValidSaleGift() { return false; }
    void Execute() override {}
};

class AppLoginCommand : public ICommand {
public:
    void Execute() override {}
};

}  // namespace pemmle
