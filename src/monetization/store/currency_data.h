// The coin balance, and the silver that measures progress in a season.
#pragma once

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
    /// With `addValue` the balance grows at once. With `ani` the counters hear of it after `delay` seconds.
    void CreditBalance(int value, RubyAniType type, float delay, bool ani = true, bool addValue = true);
    /// False, and nothing changes, when the balance is too low.
    bool DebitBalance(int value);

    /// Stores the coins at once and keeps them off the counters until `ShowHeld` announces them, as their flight
    /// lands: a reward is kept in the frame it is won, and shown when it arrives.
    void CreditHeld(int value);
    /// Announces coins of `CreditHeld` after `delay` seconds.
    void ShowHeld(int value, RubyAniType type, float delay);
    /// What the counters show: the balance without the coins still held.
    int ShownBalance() const { return CurrentBalance() - held; }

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
    int held = 0;
    int toShow = 0;  ///< of those held, the coins whose showing is not yet due
};

/// Silver is earned and never spent.
class SliverCoinData : public CurrencyData {
public:
    void Initialize() override {}
    int CurrentBalance() const override;
    void SetBalance(int value) override;

    Signal<int, RubyAniType> OnBalanceSliverChanged;

protected:
    void Announce(int amount, RubyAniType type) override { OnBalanceSliverChanged(amount, type); }
};

}  // namespace pemmle
