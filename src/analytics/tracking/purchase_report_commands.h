// Bound at the start of the game, in game/flow/game_commands.cpp.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

// TODO(analytics)
class FacebookIapCommand : public ICommand {
public:
    void Execute() override {}
};

class FirebaseIapCommand : public ICommand {
public:
    void Execute() override {}
};

class FabricIapCommand : public ICommand {
public:
    void Execute() override {}
};

class FlurryIapCommand : public ICommand {
public:
    void Execute() override {}
};

class BVDIapCommand : public ICommand {
public:
    void Execute() override {}
};

}  // namespace pemmle
