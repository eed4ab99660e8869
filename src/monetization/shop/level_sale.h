// The settings of a sale that is bound to a level or to a span of time. No campaign of this kind runs yet; these say
// what one would carry.
#pragma once

#include <string>

namespace pemmle {

/// A sale that opens at a subworld and lasts so many hours.
struct OnLevelSaleData {
    std::string ActionName = "Level_On_Sale";
    std::string WorldId = "1";
    std::string SubWorldId = "1";
    std::string Duration = "24";  ///< hours
};

/// A product on sale between two times.
struct OnTimeSaleData {
    std::string ProductId;
    std::string BeginTime;
    std::string EndTime;
};

}  // namespace pemmle
