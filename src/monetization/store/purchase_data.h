// What the player has bought.
#pragma once

#include <map>
#include <string>

#include "data/config/shop_rows.h"
#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class PurchaseData {
public:
    void Initilize() {}  // TODO(monetization)

    /// How often each product was bought, by id.
    const std::map<std::string, int>& PurchasedItems() const { return purchasedItems; }
    void PurchaserSucceed(const std::string& id) { ++purchasedItems[id]; }  // TODO(monetization)
    /// Null for an unknown id.
    IapProductConfig_Data* GetIapProduct(const std::string& /*id*/) { return nullptr; }  // TODO(monetization)

    PrefData<int> PromotePopupTimesPerDay{PrefKeys::PromotionPopupTimesPerDay};

private:
    std::map<std::string, int> purchasedItems;
};

}  // namespace pemmle
