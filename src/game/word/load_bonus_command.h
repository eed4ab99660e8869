// Fills the bonus dictionary in the background. Bound to `GameEvent::LoadBonus`.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

class LoadBonusCommand : public ICommand {
public:
    void Execute() override;
};

}  // namespace pemmle
