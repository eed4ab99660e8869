// Counts a start of the game, keeps the login streak and begins the per-day counters afresh.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

/// Runs once in each start, so a player who stays past midnight gets the new day only at the next one.
class ResetPerDayCommand : public ICommand {
public:
    void Execute() override;
};

}  // namespace pemmle
