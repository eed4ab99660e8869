// The coin balance.
#pragma once

#include "engine/core/action.h"

namespace pemmle {

class CurrencyData {
public:
    void Initilize() {}  // TODO(monetization)

    int CurrentBalance() const { return 0; }  // TODO(monetization)

    /// Raised with the amount after every successful debit.
    Signal<int> OnDeBalanced;
};

}  // namespace pemmle
