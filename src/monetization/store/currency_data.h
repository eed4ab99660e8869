// The coin balance.
#pragma once

namespace pemmle {

class CurrencyData {
public:
    void Initilize() {}  // TODO(monetization)
};

}  // namespace pemmle
