// The shop.
#pragma once

namespace pemmle {

// TODO(monetization)
class ShopDialog {
public:
    enum class OpenSource { Map, Setting, BuyLife, NormalHint, SpecificHint, MultiHint };

    /// Where the shop was last opened from. Openers set it, and reports read it.
    static inline OpenSource Source = OpenSource::Map;
};

}  // namespace pemmle
