// A timed offer, as the server sends it.
#pragma once

#include <string>

namespace pemmle {

// TODO(online)
struct RepGiftData {
    int GiftId = 0;
    int Type = 0;
    std::string Belong;  ///< the player tag that the offer is for
    std::string StoreId;
};

}  // namespace pemmle
