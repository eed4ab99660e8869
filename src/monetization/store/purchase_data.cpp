/*
 * Keeps the counts of what was bought and the lists of purchases under way, in memory and in the
 * player's preferences. A list holds shared rows and is written out whole after each `Put` or
 * successful `Remove`, with the columns named by `DescribeColumns`. `Initialize` has to run before
 * the first change, because a `Put` on a list that was not loaded would overwrite the stored one
 * with its single row.
 */
#include "monetization/store/purchase_data.h"

#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "monetization/store/iap_data.h"

namespace pemmle {
namespace {

void DescribeColumns(JsonFields& fields, IapProductConfig_Data& row) {
    fields("ProductID", row.ProductID);
    fields("ProductType", row.ProductType);
    fields("ProductDollarPrice", row.ProductDollarPrice);
    fields("ProductCoins", row.ProductCoins);
    fields("ProductHint1", row.ProductHint1);
    fields("ProductHint2", row.ProductHint2);
    fields("ProductHint3", row.ProductHint3);
    fields("IapType", row.IapType);
    fields("ImageType", row.ImageType);
    fields("PercentMore", row.PercentMore);
    fields("TitleName", row.TitleName);
    fields("LocalizedTitle", row.LocalizedTitle);
    fields("IsoCurrencyCode", row.IsoCurrencyCode);
    fields("TransactionID", row.TransactionID);
    fields("Receipt", row.Receipt);
    fields("IsPurchaserSucceed", row.IsPurchaserSucceed);
    fields("ProductLocalizedPrice", row.ProductLocalizedPrice);
    fields("PayType", row.PayType);
    fields("GiftId", row.GiftId);
    fields("RemainTime", row.RemainTime);
}

void DescribeColumns(JsonFields& fields, TileShopConfig_Data& row) {
    fields("ProductID", row.ProductID);
    fields("Price", row.Price);
    fields("PorpString", row.PropString);
    fields("OriginalPrice", row.OriginalPrice);
    fields("SellRepeat", row.SellRepeat);
    fields("Type", row.Type);
    fields("ProductType", row.ProductType);
    fields("GiftType", row.GiftType);
    fields("GiftContent", row.GiftContent);
    fields("TransactionID", row.TransactionID);
    fields("Receipt", row.Receipt);
}

/// A row as it is stored: an object with its columns by name.
template <class Row>
struct StoredRow {
    Row row;

    void Describe(JsonFields& fields) { DescribeColumns(fields, row); }
};

}  // namespace

// Clears first, so a second call replaces the rows instead of doubling them. Pointers handed out
// earlier stay valid but no longer belong to the list.
template <class Row>
void PendingList<Row>::Load() {
    rows.clear();
    for (const auto& stored : UPlayerPrefs::GetObject<std::vector<StoredRow<Row>>>(key)) {
        rows.push_back(std::make_shared<Row>(stored.row));
    }
}

template <class Row>
std::shared_ptr<Row> PendingList<Row>::Put(const Row& row) {
    // The copy comes before the erase, since `row` may be the listed row itself.
    auto copy = std::make_shared<Row>(row);
    // This compares pointers. For an unlisted id `Find` answers null, which equals no entry, so
    // nothing is erased. With A and B listed, putting A again leaves B, then the new A.
    std::erase(rows, Find(row.ProductID));
    rows.push_back(copy);
    Save();
    // The caller shares the listed row: a change made through this pointer shows in the list at
    // once, but is stored only with the next `Put` or `Remove`.
    return copy;
}

template <class Row>
bool PendingList<Row>::Remove(std::string_view productId) {
    auto row = Find(productId);
    if (!row) return false;
    std::erase(rows, row);
    Save();
    return true;
}

template <class Row>
std::shared_ptr<Row> PendingList<Row>::Find(std::string_view productId) const {
    auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->ProductID == productId; });
    return found == rows.end() ? nullptr : *found;
}

template <class Row>
void PendingList<Row>::Save() const {
    // A list without a key, such as `TilePendingReceiptList`, lives in memory only.
    if (key.empty()) return;
    std::vector<StoredRow<Row>> stored;
    stored.reserve(rows.size());
    for (const auto& row : rows) stored.push_back({*row});
    UPlayerPrefs::SetObject(key, stored);
}

// The template's methods are defined in this source file, so other files can link only to the row
// types named here. A further type also needs its own `DescribeColumns`.
template class PendingList<IapProductConfig_Data>;
template class PendingList<TileShopConfig_Data>;

void PurchaseData::Initialize() {
    // The tile game's packs never change, so their rows in the sheet serve a purchase that completes after a start.
    PendingProducts.Load();
    PendingReceiptList.Load();
    purchasedItems = UPlayerPrefs::GetObject<std::map<std::string, int>>(PrefKeys::PurchasedItem);
}

void PurchaseData::SetPurchasedItems(std::map<std::string, int> items) {
    purchasedItems = std::move(items);
    UPlayerPrefs::SetObject(PrefKeys::PurchasedItem, purchasedItems);
}

void PurchaseData::PurchaserSucceed(const std::string& productId) {
    // A missing id starts at 0, so the first purchase makes it 1.
    ++purchasedItems[productId];
    UPlayerPrefs::SetObject(PrefKeys::PurchasedItem, purchasedItems);
}

bool PurchaseData::IsItemPurchased(const std::string& productId) const {
    auto found = purchasedItems.find(productId);
    // Older saves may hold a count under the empty id, say 3, which must not make a product
    // without an id look bought.
    return !productId.empty() && found != purchasedItems.end() && found->second > 0;
}

std::optional<IapProductConfig_Data> PurchaseData::GetIapProduct(const std::string& id) const {
    if (const auto* product = DataManager::IapData().GetProductDataById(id)) return *product;
    const auto* cashRow = Sheets::kCashStore->Find(&CashStore_Data::ProductID, id);
    if (!cashRow) return std::nullopt;

    // Everything but the id and the price keeps its default here.
    IapProductConfig_Data product;
    product.ProductID = cashRow->ProductID;
    product.ProductDollarPrice = cashRow->ProductDollarPrice;
    return product;
}

}  // namespace pemmle
