#include "data/models/business_data.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "engine/core/enum_names.h"
#include "framework/utils/date_time.h"
#include "monetization/store/purchase_data.h"

namespace pemmle {
namespace {

constexpr char kCostMoneyKey[] = "PlayerCostMoney";
/// Dollars by which the stored total may exceed the purchase history without being reported.
constexpr float kCostTolerance = 0.1f;

}  // namespace

void BusinessData::Initilize() {
    if (!UPlayerPrefs::HasKey(PrefKeys::PlayerTheLastPayTime)) PreviousPayMoneyTime.Save();
}

int BusinessData::PlayerTagValue() const {
    auto tag = ParseEnum<PlayerTagEnum>(PlayerTag());
    return static_cast<int>(tag && EnumName(*tag) == PlayerTag() ? *tag : PlayerTagEnum::unknown);
}

float BusinessData::PlayerCostMoney() {
    float computed = 0;
    for (const auto& [productId, count] : DataManager::ShopData().PurchasedItems()) {
        computed += GetPrice(productId) * static_cast<float>(count);
    }
    float stored = UPlayerPrefs::GetFloat(kCostMoneyKey);
    if (stored - computed > kCostTolerance) {
        ReportDataManager::PlayerCostMoneyErrorReport(stored, computed);
        Log::Info("PlayerCostMoneyErrorReport{}_{}", stored, computed);
    } else if (computed > stored) {
        SetPlayerCostMoney(computed);
    }
    return computed;
}

void BusinessData::SetPlayerCostMoney(float dollars) {
    UPlayerPrefs::SetFloat(kCostMoneyKey, dollars);
}

float BusinessData::GetPrice(const std::string& productId) const {
    auto product = DataManager::ShopData().GetIapProduct(productId);
    if (!product) {
        Log::Error("GetPrice IapItems NUll {}", productId);
        ReportDataManager::Exception("GetPrice_IapItems_NUll");
        return 0;
    }
    auto price = ParseNumber<float>(product->ProductDollarPrice);
    if (!price) {
        Log::Error("GetPrice IapItems productPrice Not Right");
        ReportDataManager::Exception("GetPrice_Not_Right");
    }
    return price.value_or(0);
}

std::string BusinessData::GetStringPrice(const std::string& productId) const {
    auto product = DataManager::ShopData().GetIapProduct(productId);
    if (!product) Log::Error("GetPrice IapItems NUll");
    return product && ParseNumber<float>(product->ProductDollarPrice) ? product->ProductDollarPrice : "0";
}

void BusinessData::SubPlayerPayDistance() {
    LocalTime now = Time::LocalNow();
    PlayerDistanceInTwoPay = PartsOf(now - PreviousPayMoneyTime()).days;
    PreviousPayMoneyTime = now;
}

}  // namespace pemmle
