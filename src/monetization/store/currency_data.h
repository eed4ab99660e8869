// The coin balance, and the silver that measures progress in a season.
#pragma once

#include <algorithm>

#include "engine/core/action.h"

namespace pemmle {

/// What a coin counter plays when it hears of a change.
enum class RubyAniType { SingleCoin, MoreCoin, PromoUp, Reduce, None };

class CurrencyData : public Tracked {
public:
    /// Reads the balance, and credits the coins that a daily challenge left pending.
    virtual void Initialize();

    virtual int CurrentBalance() const { return balance; }
    /// Tells no counter.
    virtual void SetBalance(int value);
    /// With `addValue` the balance grows at once. With `ani` the counters hear of it after `delay` seconds, and leave
    /// it out until then; without `addValue` they hear of coins stored earlier, by `Bank`.
    void CreditBalance(int value, RubyAniType type, float delay, bool ani = true, bool addValue = true);
    /// Stores coins that a window or page is still to show arriving. The counters leave them out until they hear of
    /// them through `CreditBalance` without `addValue`.
    void Bank(int value);
    /// Leaves coins stored earlier off the counters again, as `Bank` does, for a page that is still to show them
    /// arriving when a restart has shown them at once.
    void HoldBack(int value) { unshown = std::clamp(unshown + value, 0, CurrentBalance()); }
    /// What the counters show: the balance without the coins banked and not yet shown.
    int ShownBalance() const { return CurrentBalance() - unshown; }
    /// False, and nothing changes, when the balance is too low.
    bool DebitBalance(int value);

    /// Coins won in a daily challenge and not yet credited.
    int TempCoin() const;
    void SetTempCoin(int coins);

    /// For the counters: the amount of a credit that is to be shown, or of a debit (`Reduce`).
    Signal<int, RubyAniType> OnBalanceChanged;
    /// Raised with the amount after every successful debit.
    Signal<int> OnDeBalanced;

protected:
    virtual void Announce(int amount, RubyAniType type) { OnBalanceChanged(amount, type); }

private:
    int balance = 0;
    int unshown = 0;  ///< banked, and not yet shown; a restart shows them at once
};

/// Silver is earned and never spent.
class SilverCoinData : public CurrencyData {
public:
    void Initialize() override {}
    int CurrentBalance() const override;
    void SetBalance(int value) override;

    Signal<int, RubyAniType> OnBalanceSilverChanged;

protected:
    void Announce(int amount, RubyAniType type) override { OnBalanceSilverChanged(amount, type); }
};

}  // namespace pemmle
