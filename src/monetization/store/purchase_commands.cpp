/*
 * Grants what a finished purchase has brought, and reports it. `CurrencyIapCommand` takes a shop
 * product or a tile pack, adds its contents to the player's data and records the purchase; for a
 * shop product it then raises the event that the shop cards wait for. `AnalysisIapCommand` gets
 * just a product id, finds the receipt in the purchase records and passes it to the reporting
 * channels. The last two commands each take such a product and report it in their own way.
 */
#include "monetization/store/purchase_commands.h"

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "data/text/language_manager.h"
#include "framework/events/global_events.h"
#include "framework/utils/x_utils.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/word/skill_data.h"
#include "monetization/store/currency_data.h"
#include "monetization/store/iap_data.h"
#include "monetization/store/purchase_data.h"
#include "online/protocol/request_commands.h"
#include "online/rep_gift_data.h"
#include "platform/store/store.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using Product = IapProductConfig_Data;

/// Seconds until the counter shows the coins: as long as a row of them, or a burst, is in the air.
constexpr float kCoinRowTime = 0.6f;
constexpr float kCoinBurstTime = 1.2f;

// A shop receipt goes through all of these in this order. A tile pack is sent to `BVDIapEvent`
// alone, so a channel added here does not reach it.
constexpr GameEvent kReportChannels[] = {
    GameEvent::CustomIapEvent,    GameEvent::FacebookIapEvent, GameEvent::FabricIapEvent, GameEvent::FirebaseIapEvent,
    GameEvent::AppsflyerIapEvent, GameEvent::FlurryIapEvent,   GameEvent::BVDIapEvent,
};

void GrantAdRemoval(Product& product) {
    // Set before the event, so that its listeners already find the ads removed.
    DataManager::PlayerData().IsRemoveAd = true;
    EventDispatcher::TriggerEvent(GlobalEvents::RemoveAd);

    // One that was not started here is being restored, and its coins were granted when it was bought.
    if (!DataManager::ShopData().PendingProducts.Remove(product.ProductID)) {
        // Has to be written before `GrantProduct` raises its success event with this same product:
        // the success window reads it there to leave the coins out. The return below ends only
        // this function, so a restore is recorded and announced as well.
        product.PayType = PayType::RestoreType;
        return UIManager::ShowMessage(LanguageManager::Get("RESTORE_SUCCESSFUL"), kPurchaseToastTime);
    }
    product.PayType = PayType::RemoveadsType;
    // Without this check a product with no coins would still have the counters announce a credit
    // of 0.
    if (product.ProductCoins > 0) {
        DataManager::CurrencyData().CreditBalance(product.ProductCoins, RubyAniType::MoreCoin, kCoinBurstTime);
    }
}

void GrantConsumable(const Product& product) {
    SkillData& hints = DataManager::SkillData();
    hints.AddNormalHintCount(product.ProductHint1);
    hints.AddSpecificHintCount(product.ProductHint2);
    hints.AddMultiHintCount(product.ProductHint3);

    // The balance grows at once in both cases; only the counters wait. A coin pack lets them hear
    // of it after 0.6 seconds as a single row, any other consumable after 1.2 seconds as a burst.
    bool isCoinPack = IapType{product.IapType} == IapType::Normal;
    DataManager::CurrencyData().CreditBalance(product.ProductCoins,
                                              isCoinPack ? RubyAniType::SingleCoin : RubyAniType::MoreCoin,
                                              isCoinPack ? kCoinRowTime : kCoinBurstTime);
    DataManager::ShopData().PendingProducts.Remove(product.ProductID);
    DataManager::ShopData().TilePendingProducts.Remove(product.ProductID);
}

/// The server only says so in its next list, and until then the offer could be bought again and would still pop up.
void CloseOffer(const Product& product) {
    DataManager::CacheGiftData() = {.GiftId = product.GiftId, .Time = product.RemainTime};
    for (const auto& offer : DataManager::GiftDatas()) {
        // `Time` doubles as the state of an offer, and this value marks it as bought. Offers
        // without a config are passed over.
        if (offer->Config && offer->Config->Id == product.ProductID) offer->Time = RepGiftData::kBought;
    }
    // Comes last, when the offers already carry their mark.
    ReqGiftCommand::FillPopData();
}

// The contents are granted and the purchase recorded before the event goes out, so listeners see
// the finished state. `IapType` is independent of `ProductType`: a consumable sale gift is granted
// and its offer closed as well.
void GrantProduct(Product& product) {
    if (ProductType{product.ProductType} == ProductType::NonConsumable) GrantAdRemoval(product);
    if (ProductType{product.ProductType} == ProductType::Consumable) GrantConsumable(product);
    if (IapType{product.IapType} == IapType::SaleGift) CloseOffer(product);
    DataManager::ShopData().PurchaserSucceed(product.ProductID);
    EventDispatcher::TriggerEvent(GlobalEvents::PurchaseSuccessful, product);
}

// Reads the pack with the same parser that fills `DataShopItem`, so what is granted matches what
// the shop item lists. No `PurchaseSuccessful` is raised, so the shop cards do not react to a tile
// pack.
void GrantTilePack(const TileShopConfig_Data& pack) {
    for (auto [id, count] : XUtils::ParsePropListString(pack.PropString))
        TilePropManager::Instance().AddProp(id, count);
    DataManager::ShopData().PurchaserSucceed(pack.ProductID);
}

}  // namespace

// The type of the payload decides between the two kinds of purchase; anything else is ignored.
void CurrencyIapCommand::Execute() {
    if (const auto* product = DataAs<std::shared_ptr<Product>>()) return GrantProduct(**product);
    if (const auto* pack = DataAs<std::shared_ptr<TileShopConfig_Data>>()) GrantTilePack(**pack);
}

void AnalysisIapCommand::Execute() {
    const auto id = std::any_cast<std::string>(Data);
    PurchaseData& records = DataManager::ShopData();
    if (auto product = records.PendingReceiptList.Find(id)) {
        for (GameEvent channel : kReportChannels) CommandBinder::DispatchBinding(channel, *product);
        // The receipt is removed once the channels have had it, so it is not sent through them
        // again.
        records.PendingReceiptList.Remove(id);
        return;
    }
    LoggerHelper::Log("Execute AnalysisIapCommand DispatchBinding BVDIapEvent");
    auto pack = records.TilePendingReceiptList.Find(id);
    // An id without a tile receipt still raises the event, with an empty payload, which its
    // receivers have to expect.
    CommandBinder::DispatchBinding(GameEvent::BVDIapEvent, pack ? std::any(*pack) : std::any());
    records.TilePendingProducts.Remove(id);
}

void CustomIapCommand::Execute() {
    // Expects the product itself, not the shared pointer that `CurrencyIapCommand` takes; a
    // payload of another type makes the cast throw.
    const auto& product = std::any_cast<const Product&>(Data);
    if (!DataManager::PlayerData().IsBuy()) {
        ReportDataManager::FirstPaySuccess(product);
        // Raised right after the report, so later purchases no longer count as the first.
        DataManager::PlayerData().IsBuy = true;
    }
    DataManager::BusinessData().SubPlayerPayDistance();
    ReportDataManager::ShopItemPurchaserSuccess(product);

    PropChange bought{
        .hint1 = product.ProductHint1,
        .hint2 = product.ProductHint2,
        .hint3 = product.ProductHint3,
        .coin = product.ProductCoins,
        .buyItemid = product.ProductID,
        .money = product.ProductDollarPrice,
        .paytype = product.PayType,
    };
    DataManager::PropStatisticsData().AddReward(RewardLocation::buy, bought);
    BQAnalyse::PostPurchaseData(product.ProductID);
}

// The amount is the number in the localized price text, so "$4.99" is logged as 4.99. A text
// without a number throws before anything is logged.
void AppsflyerIapCommand::Execute() {
    const auto& product = std::any_cast<const Product&>(Data);
    LoggerHelper::Log("af_currency={} af_revenue={}", product.IsoCurrencyCode,
                      IapData::GetLocalizedPrice(product.ProductLocalizedPrice));
}

}  // namespace pemmle
