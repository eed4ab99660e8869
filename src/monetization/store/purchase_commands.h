// Bound at the start of the game, in game/flow/game_commands.cpp.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

// TODO(monetization)
class CustomIapCommand : public ICommand {
public:
    void Execute() override {}
};

class AppsflyerIapCommand : public ICommand {
public:
    void Execute() override {}
};

class AnalysisIapCommand : public ICommand {
public:
    void Execute() override {}
};

class CurrencyIapCommand : public ICommand {
public:
    void Execute() override {}
};

}  // namespace pemmle
