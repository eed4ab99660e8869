/*
 * Turns the player's tag into a number, prices products and reconciles the stored spending total
 * with the purchase history. Prices and sales counts come through two static hooks, which may be
 * null. `PlayerCostMoney` prices each product in the counts through `GetPrice` and compares whole
 * cents; trouble goes out through static signals while the caller still gets a number.
 */
#include "data/models/business_data.h"

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/utils/date_time.h"

namespace pemmle {
namespace {

constexpr char kCostMoneyKey[] = "PlayerCostMoney";
/// Cents by which the stored total may exceed the purchase history without being reported.
constexpr long long kCostToleranceCents = 10;

/// Spending is summed in whole cents, as prices are written, so that sums of binary fractions cannot tip the check.
long long CentsOf(float dollars) {
    // Rounding matters: 4.99 as a float times 100 is about 498.99998, which must become 499, not
    // 498.
    return std::llround(static_cast<double>(dollars) * 100);
}

float DollarsOf(long long cents) {
    return static_cast<float>(static_cast<double>(cents) / 100);
}

std::optional<std::string> DollarPriceOf(const std::string& productId) {
    return BusinessData::dollarPriceOf ? BusinessData::dollarPriceOf(productId) : std::nullopt;
}

}  // namespace

void BusinessData::Initialize() {
    // Stores the default time once, so that the first purchase has a fixed moment to count its
    // days from.
    if (!UPlayerPrefs::HasKey(PrefKeys::PlayerTheLastPayTime)) PreviousPayMoneyTime.Save();
}

int BusinessData::PlayerTagValue() const {
    auto tag = ParseEnum<PlayerTagEnum>(PlayerTag());
    // The name must match the tag exactly; text that parses but is spelt differently gives
    // `unknown`.
    return static_cast<int>(tag && EnumName(*tag) == PlayerTag() ? *tag : PlayerTagEnum::unknown);
}

float BusinessData::PlayerCostMoney() {
    long long computed = 0;
    if (purchaseCounts) {
        for (const auto& [productId, count] : purchaseCounts()) {
            // Older saves count the tile game's packs together under no product, which has no price.
            if (!productId.empty()) computed += CentsOf(GetPrice(productId)) * count;
        }
    }
    long long stored = CentsOf(UPlayerPrefs::GetFloat(kCostMoneyKey));
    // With 12.00 stored and 9.99 computed, 1200 - 999 = 201 cents is reported, and 9.99 is
    // returned. An excess of up to 10 cents passes silently.
    if (stored - computed > kCostToleranceCents) {
        spendDisagrees(DollarsOf(stored), DollarsOf(computed));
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
    auto text = DollarPriceOf(productId);
    if (!text) {
        Log::Error("GetPrice IapItems NUll {}", productId);
        priceFailed("GetPrice_IapItems_NUll");
        return 0;
    }
    auto price = ParseNumber<float>(*text);
    if (!price) {
        Log::Error("GetPrice IapItems productPrice Not Right");
        priceFailed("GetPrice_Not_Right");
    }
    return price.value_or(0);
}

std::string BusinessData::GetStringPrice(const std::string& productId) const {
    auto text = DollarPriceOf(productId);
    if (!text) Log::Error("GetPrice IapItems NUll");
    // Returns the shop's own text, so "4.90" keeps its last zero. Unlike `GetPrice`, a failure
    // here raises no `priceFailed`.
    return text && ParseNumber<float>(*text) ? *text : "0";
}

void BusinessData::SubPlayerPayDistance() {
    LocalTime now = Time::LocalNow();
    // Must come before the time is overwritten, or the distance would be 0.
    PlayerDistanceInTwoPay = PartsOf(now - PreviousPayMoneyTime()).days;
    PreviousPayMoneyTime = now;
}

}  // namespace pemmle
