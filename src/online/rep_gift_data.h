// A timed offer, as the server sends it.
#pragma once

#include <optional>
#include <string>

namespace pemmle {

class JsonFields;

struct RepGiftProduct {
    void Describe(JsonFields& fields);

    std::string Id;  ///< in the product sheet
    int Coin = 0;
    int Hint1 = 0;
    int Hint2 = 0;
    int Hint3 = 0;
    std::string More;  ///< how many per cent more it gives
};

struct RepGiftData {
    // `Time`, once it is no longer the seconds that are left.
    static constexpr int kBought = -1;
    static constexpr int kWithdrawn = -2;

    void Describe(JsonFields& fields);
    bool HasProduct() const { return Config && !Config->Id.empty(); }

    // When it pops up.
    int FPL = 0;  ///< from this level on
    int PN = 0;   ///< at most so often a day
    int PL = 0;   ///< after every so many levels of a day
    int PT = 0;   ///< and once when no more than these seconds are left

    int GiftId = 0;
    int Type = 0;        ///< an `IapType`
    int Time = 0;        ///< seconds left, counted down
    std::string Belong;  ///< the player tag that the offer is for
    std::string StoreId;
    std::optional<RepGiftProduct> Config;
};

}  // namespace pemmle
