/*
 * Registers the products with the store, starts purchases and turns the store's answers into
 * grants, reports and events. `Init` collects the rows and passes the store four callbacks;
 * `OnInitialized` then sets the flag without which `CanBuy` refuses. A purchase lists its row as
 * pending before the store is asked, and the answer arrives later in `ProcessPurchase` or
 * `OnPurchaseFailed`, matched by product id. Word products and tile packs are looked up
 * separately, but both are granted through `GrantAndReport`.
 */
#include "monetization/store/purchaser_manager.h"

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "framework/commands/command_binder.h"
#include "framework/events/global_events.h"
#include "game/tile/flow/tile_config_data.h"
#include "monetization/store/iap_data.h"
#include "monetization/store/purchase_commands.h"
#include "monetization/store/purchase_data.h"
#include "online/data_sync_manager.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr char kNotReadyText[] = "Purchase_Failed_Des1";
constexpr char kCancelledText[] = "Purchase_Failed_Des5";
constexpr char kDuplicateText[] = "Purchase_Failed_Des6";
constexpr char kFailedText[] = "Purchase_Failed_Des7";
/// The `TYPE` of the cash-store rows that are sold for money.
constexpr char kSoldForMoney[] = "0";

std::vector<TileShopConfig_Data>& TileRows() {
    return TileConfigData::TileShopConfigList().dataList;
}

const char* FailureText(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::UserCancelled: return kCancelledText;
        case PurchaseFailureReason::DuplicateTransaction: return kDuplicateText;
        default: return kFailedText;
    }
}

// Returns without a result. The row must be listed as pending by now, so that it is found however
// soon the store answers.
void StartPurchase(const std::string& productId) {
    Store::Current().InitiatePurchase(productId);
    LoggerHelper::Log("Purchasing product asynchronously: '{}'", productId);
}

/// Notes the receipt, then runs the grant and the reports. Answers the row as the grant left it.
template <class Row>
std::shared_ptr<Row> GrantAndReport(Row row, const StoreProduct& bought, PendingList<Row>& receipts) {
    // `row` is a copy, so the receipt and transaction id reach neither the sheet nor the pending
    // list.
    row.Receipt = bought.receipt;
    row.TransactionID = bought.transactionID;
    // The receipt is listed before any command runs, because the second event carries just the id
    // and its receiver needs the list to get at the row.
    std::shared_ptr<Row> receipt = receipts.Put(row);
    CommandBinder::DispatchBinding(GameEvent::CurrencyIapEvent, receipt);
    CommandBinder::DispatchBinding(GameEvent::AnalysisIapEvent, bought.id);
    // This pointer keeps the row alive even if a command has taken it off the list.
    return receipt;
}

}  // namespace

// ---- Starting

void PurchaserManager::Init() {
    for (const CashStore_Data& row : Sheets::kCashStore->dataList) {
        // Only the id is filled in. The localized price, title and currency follow in
        // `OnInitialized`.
        if (row.TYPE == kSoldForMoney) cashItems.emplace_back().ProductID = row.ProductID;
    }
    for (auto& row : IapData::GetIapProductConfig().dataList) buyItems.push_back(&row);
    // `buyItems` points into `cashItems`, which must not grow from here on, or the pointers would
    // dangle. The sheet's rows come first, so a search by id prefers them when an id is in both.
    for (auto& row : cashItems) buyItems.push_back(&row);

    std::vector<ProductDefinition> products;
    products.reserve(buyItems.size());
    for (const auto* row : buyItems) {
        products.push_back({row->ProductID, ProductType{row->ProductType}, row->TitleName, row->ProductDollarPrice});
    }
    for (const auto& row : TileRows()) {
        products.push_back({row.ProductID, ProductType{row.ProductType}, LanguageManager::Get("Shop_TilePack"),
                            fmt::to_string(row.Price)});
    }
    StoreListener listener{
        .onInitialized = {this, &PurchaserManager::OnInitialized},
        .onInitializeFailed = {this, &PurchaserManager::OnInitializeFailed},
        .processPurchase = {this, &PurchaserManager::ProcessPurchase},
        .onPurchaseFailed = {this, &PurchaserManager::OnPurchaseFailed},
    };
    // Comes last because `OnInitialized` walks the rows gathered above.
    Store::Current().Initialize(std::move(products), std::move(listener));
}

void PurchaserManager::Shut() {
    initialized = false;
    Store::Current().Disconnect();
}

void PurchaserManager::OnInitialized() {
    initialized = true;
    for (auto* row : buyItems) {
        const StoreProduct* product = Store::Current().WithID(row->ProductID);
        // A product that the store does not know keeps the texts it had.
        if (!product) continue;
        // Written through the pointer into the sheet's own row, so whoever reads the sheet sees
        // the store's price.
        row->ProductLocalizedPrice = product->localizedPriceString;
        row->LocalizedTitle = product->localizedTitle;
        row->IsoCurrencyCode = product->isoCurrencyCode;
    }
    for (auto& row : TileRows()) {
        if (const StoreProduct* product = Store::Current().WithID(row.ProductID)) tileItems.emplace_back(row, product);
    }
    // Sent last, so that listeners find the prices and `tileItems` filled in.
    EventDispatcher::TriggerEvent(GlobalEvents::PurchaseInitSuccessful);
}

// `initialized` stays false, so a later attempt to buy ends in the "not ready" branch of `Refuse`.
void PurchaserManager::OnInitializeFailed(InitializationFailureReason reason, std::string message) {
    for (auto& row : TileRows()) tileItems.emplace_back(row, nullptr);
    ReportDataManager::IapFailInit();
    EventDispatcher::TriggerEvent(GlobalEvents::PurchaseInitFailer);
    LoggerHelper::Error("Purchase initialize failed, failureReason: {}", EnumName(reason));
    LoggerHelper::Error("Purchase initialize failed, message: {}", message);
}

// ---- Buying

void PurchaserManager::BuyProductId(const IapProductConfig_Data& productData) {
    if (!CanBuy(productData.ProductID)) return Refuse();
    DataManager::ShopData().PendingProducts.Put(productData);
    StartPurchase(productData.ProductID);
}

void PurchaserManager::BuyProductId(const TileShopConfig_Data& productData, BuyCallback callback) {
    if (!CanBuy(productData.ProductID)) {
        // A refused purchase answers its own callback at once and never stores it, so the member
        // is left as it was.
        callback(nullptr);
        return Refuse();
    }
    mBuyProductCallback = std::move(callback);
    DataManager::ShopData().TilePendingProducts.Put(productData);
    StartPurchase(productData.ProductID);
}

bool PurchaserManager::CanBuy(const std::string& productId) const {
    // Before initialization the store is not asked at all, and the null product makes the answer
    // false.
    const StoreProduct* product = initialized ? Store::Current().WithID(productId) : nullptr;
    return product && product->availableToPurchase;
}

void PurchaserManager::Refuse() const {
    EventDispatcher::TriggerEvent(GlobalEvents::PurchaseFailed);
    if (initialized) {
        UIManager::ShowMessage(LanguageManager::Get(kFailedText), kPurchaseToastTime);
        LoggerHelper::Error(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
        UIManager::ShowMessage(LanguageManager::Get(kNotReadyText));
        LoggerHelper::Error("BuyProductID: FAIL. Not initialized.");
    }
}

void PurchaserManager::RestorePurchases() const {
    if (!initialized) return LoggerHelper::Error("RestorePurchases FAIL. Not initialized.");
    LoggerHelper::Log("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

// ---- The store's answers

void PurchaserManager::ProcessPurchase(const StoreProduct& bought) {
    LoggerHelper::Log("ProcessPurchase .{}", bought.id);
    // The tile packs are tried only when no word product matches, so one answer is never granted
    // twice.
    if (!CompleteWordPurchase(bought)) CompleteTilePurchase(bought);
    // Comes after the grant, so that the progress sent includes what was just bought.
    DataSyncManager::DoNormalSync();
    LoggerHelper::Log("ProcessPurchase: PASS. Product: '{}'", bought.id);
}

// Answers false, with nothing granted, when the id is neither pending nor among `buyItems`. The
// pending row wins over the listed one, since it holds what was on offer when the player bought;
// the listed row serves a purchase that has no pending entry.
bool PurchaserManager::CompleteWordPurchase(const StoreProduct& bought) {
    PurchaseData& records = DataManager::ShopData();
    auto pending = records.PendingProducts.Find(bought.id);
    auto listed = std::ranges::find(buyItems, bought.id, &IapProductConfig_Data::ProductID);
    if (!pending && listed == buyItems.end()) return false;

    // `listed` is dereferenced only without a pending row, and the check above has then ruled out
    // the end.
    auto row = GrantAndReport(pending ? *pending : **listed, bought, records.PendingReceiptList);
    BQAnalyReport::UserBuy(bought.id, row->ProductDollarPrice, row->TitleName);
    BQAnalyReport::PostUserBuyNew(*row);
    EventDispatcher::TriggerEvent(GlobalEvents::BuyBuyProduct, *row);
    return true;
}

void PurchaserManager::CompleteTilePurchase(const StoreProduct& bought) {
    PurchaseData& records = DataManager::ShopData();
    auto pending = records.TilePendingProducts.Find(bought.id);
    // `pack` is a bare pointer, and the local `pending` keeps its row alive to the end of the
    // method, even if the row leaves the list meanwhile.
    const auto* pack = pending ? pending.get() : TileConfigData::GetTileShopConfigByProductId(bought.id);
    if (!pack) return;

    // A page that fails must not cost the player what they paid for.
    LoggerHelper::Contain([&] { std::exchange(mBuyProductCallback, {})(&bought); });
    // The grant runs while the argument is evaluated, so it is complete before this report is
    // made.
    BQAnalyReport::PostUserBuyNew(*GrantAndReport(*pack, bought, records.TilePendingReceiptList));
}

void PurchaserManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    // The member is emptied before the call, so a callback that starts another tile purchase can
    // store a new one without losing it here.
    std::exchange(mBuyProductCallback, {})(nullptr);
    if (reason == PurchaseFailureReason::DuplicateTransaction) Store::Current().ConfirmPendingPurchase(product.id);
    UIManager::ShowMessage(LanguageManager::Get(FailureText(reason)), kPurchaseToastTime);

    // The answer does not say which kind of product failed, so both lists are tried. `Remove`
    // changes and stores nothing where the id is not listed.
    DataManager::ShopData().PendingProducts.Remove(product.id);
    DataManager::ShopData().TilePendingProducts.Remove(product.id);
    // Listeners hear of the failure once the pending rows are gone.
    EventDispatcher::TriggerEvent(GlobalEvents::PurchaseFailed);
    LoggerHelper::Warning("{} purchase failed, failureReason: {}", product.id, EnumName(reason));
}

}  // namespace pemmle
