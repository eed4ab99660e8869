// Fills the object pools with the rows of the map and the shop, so that those lists open without a hitch.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

class PreloadAssetCommand : public ICommand {
public:
    void Execute() override;
};

}  // namespace pemmle
