// Timed discounts on the coin price of hints.
#pragma once

#include <vector>

#include "framework/utils/date_time.h"

namespace pemmle {

class JsonFields;

enum class PropType { normalHint, specificHint, multiHint };

struct PropSale {
    PropType propType = PropType::normalHint;
    float discount = 1;  ///< the factor on the price
    int durationMinutes = 0;
    LocalTime endTime = MakeTime({});

    void Describe(JsonFields& fields);
};

/// The first sale of a kind is the running one, and later ones wait behind it.
class PropSaleManager {
public:
    /// Reads the stored sales. The first time, it makes them from the half-price times that are still ahead.
    void Init();

    /// The sale begins when the last one of its kind ends, or now.
    void AddPropSale(PropType propType, float discount, int durationMinutes);
    /// 1 without a sale. It does not look at the clock: ask `IsDuringSale` first.
    float GetPropDiscount(PropType propType) const;
    /// When the last sale of the kind ends; the earliest time without one. Drops the first one if that has ended.
    LocalTime CheckToGetSaleEndTime(PropType propType);
    bool IsDuringSale(PropType propType);

private:
    void SeedFromHalfPriceTimes();
    bool DropFirstIfEnded(PropType propType);
    const PropSale* LastSale(PropType propType) const;
    void SaveAllPropSale() const;

    std::vector<PropSale> allPropSale;
};

}  // namespace pemmle
