// The commands that a completed purchase sets off: first the grant, then the reports.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

/// Seconds that a toast about the outcome of a purchase stays.
inline constexpr float kPurchaseToastTime = 3;

/// Grants and counts a purchase. Its data is the `std::shared_ptr` of a product row or of a tile pack's row.
class CurrencyIapCommand : public ICommand {
public:
    void Execute() override;
};

/// Hands the receipt of the product id in its data to each channel's command, as a copy of the row.
class AnalysisIapCommand : public ICommand {
public:
    void Execute() override;
};

/// The game's own bookkeeping of a purchase.
class CustomIapCommand : public ICommand {
public:
    void Execute() override;
};

/// The attribution service is told nothing of revenue: this only logs the amount.
class AppsflyerIapCommand : public ICommand {
public:
    void Execute() override;
};

}  // namespace pemmle
