// One command for each service that hears of a purchase. Their data is the product's row.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

/// The data SDK. It also takes a row of the tile shop.
class BVDIapCommand : public ICommand {
public:
    void Execute() override;
};

/// The social network, always in dollars.
class FacebookIapCommand : public ICommand {
public:
    void Execute() override;
};

/// A service that is bound but is sent nothing.
class SilentIapCommand : public ICommand {
public:
    void Execute() override {}
};

using FirebaseIapCommand = SilentIapCommand;
using FabricIapCommand = SilentIapCommand;
using FlurryIapCommand = SilentIapCommand;

}  // namespace pemmle
