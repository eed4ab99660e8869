// What the player has bought, and the purchases that are under way.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/shop_rows.h"
#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "engine/core/deferred.h"

namespace pemmle {

/// Copies of product rows, at most one for each id. With a key, every change is stored under it.
template <class Row>
class PendingList {
public:
    explicit PendingList(std::string key = {}) : key(std::move(key)) {}

    /// An unreadable list is logged and starts empty.
    void Load();
    /// Lists a copy of the row, in place of one that an interrupted purchase has left, and answers the copy.
    std::shared_ptr<Row> Put(const Row& row);
    /// False when the id is not listed.
    bool Remove(std::string_view productId);
    /// Null when the id is not listed.
    std::shared_ptr<Row> Find(std::string_view productId) const;

private:
    void Save() const;

    std::string key;
    std::vector<std::shared_ptr<Row>> rows;
};

class PurchaseData {
public:
    void Initialize();

    /// How often each product was bought, by id, the tile game's packs among them. Older saves count those packs
    /// together under the empty id.
    const std::map<std::string, int>& PurchasedItems() const { return purchasedItems; }
    void SetPurchasedItems(std::map<std::string, int> items);
    void PurchaserSucceed(const std::string& productId);
    bool IsItemPurchased(const std::string& productId) const;

    /// For price lookups: the product's row, or else one with just the id and price of a cash-store product.
    std::optional<IapProductConfig_Data> GetIapProduct(const std::string& id) const;

    /// Purchases that were started on this install and that the store has neither completed nor failed.
    PendingList<IapProductConfig_Data> PendingProducts{PrefKeys::ShopPendingList};
    PendingList<TileShopConfig_Data> TilePendingProducts{PrefKeys::TileShopPendingList};
    /// Completed purchases that have not been reported yet.
    static constexpr char kPendingReceiptsKey[] = "ShopPendingReceiptList";
    static inline const Deferred::HeldKeys held{kPendingReceiptsKey};
    PendingList<IapProductConfig_Data> PendingReceiptList{kPendingReceiptsKey};
    PendingList<TileShopConfig_Data> TilePendingReceiptList;

    PrefData<int> PromotePopupTimesPerDay{PrefKeys::PromotionPopupTimesPerDay};
    PrefData<bool> ShowNoAdsSale{PrefKeys::ShowNoAdsSale};

private:
    std::map<std::string, int> purchasedItems;
};

}  // namespace pemmle
