#include "data/models/business_data.h"

#include <cmath>

#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "engine/core/enum_names.h"
#include "framework/utils/date_time.h"
#include "monetization/store/purchase_data.h"

namespace pemmle {
namespace {

constexpr char kCostMoneyKey[] = "PlayerCostMoney";
/// Cents by which the stored total may exceed the purchase history without being reported.
constexpr long long kCostToleranceCents = 10;

/// Spending is summed in whole cents, as prices are written, so that sums of binary fractions cannot tip the check.
long long CentsOf(float dollars) {
    return std::llround(static_cast<double>(dollars) * 100);
}

float DollarsOf(long long cents) {
    return static_cast<float>(static_cast<double>(cents) / 100);
}

}  // namespace

void BusinessData::Initialize() {
    if (!UPlayerPrefs::HasKey(PrefKeys::PlayerTheLastPayTime)) PreviousPayMoneyTime.Save();
}

int BusinessData::PlayerTagValue() const {
    auto tag = ParseEnum<PlayerTagEnum>(PlayerTag());
    return static_cast<int>(tag && EnumName(*tag) == PlayerTag() ? *tag : PlayerTagEnum::unknown);
}

float BusinessData::PlayerCostMoney() {
    long long computed = 0;
    for (const auto& [productId, count] : DataManager::ShopData().PurchasedItems()) {
        computed += CentsOf(GetPrice(productId)) * count;
    }
    long long stored = CentsOf(UPlayerPrefs::GetFloat(kCostMoneyKey));
    if (stored - computed > kCostToleranceCents) {
        ReportDataManager::PlayerCostMoneyErrorReport(DollarsOf(stored), DollarsOf(computed));
        Log::Info("PlayerCostMoneyErrorReport{}_{}", DollarsOf(stored), DollarsOf(computed));
    } else if (computed > stored) {
        SetPlayerCostMoney(DollarsOf(computed));
    }
    return DollarsOf(computed);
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
