// A timed offer, as the server sends it.
#pragma once

#include <optional>
#include <string>

namespace pemmle {

struct RepGiftProduct {
    std::string Id;
    int Coin = 0, Hint1 = 0, Hint2 = 0, Hint3 = 0;
    std::string More;
};

// TODO(online)
struct RepGiftData {
    int FPL = 0, PN = 0, PL = 0, PT = 0;
    int Time = 0;
    std::optional<RepGiftProduct> Config;
    int GiftId = 0;
    int Type = 0;
    std::string Belong;  ///< the player tag that the offer is for
    std::string StoreId;
};

}  // namespace pemmle
