// The player as a customer: the tag that picks their adverts and offers, and what they have spent.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/config/const.h"
#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "engine/core/action.h"

namespace pemmle {

/// A tag's text is the name of one of these.
enum class PlayerTagEnum {
    unknown,
    user_free,
    campaign,
    highiap,
    superhighiap,
    lowcampaign,
    pay_low,
    pay_mid,
    pay_high,
    pay_huge,
    pay_superhigh,
    pay_superhuge,
};

class BusinessData {
public:
    void Initialize();

    /// Listen to its `onChange` to hear of a new tag.
    StringPrefData PlayerTag{PrefKeys::Player_PlayerTag, Const::DefaultTag};
    /// The tag that the install came with.
    StringPrefData FirstTag{PrefKeys::PlayerFirstTag, Const::DefaultTag};
    /// The tag's number in `PlayerTagEnum`; that of `unknown` for a tag that is not listed.
    int PlayerTagValue() const;

    /// Dollars spent, summed from the purchase history. A stored total that is clearly higher is reported and kept; a
    /// lower one is raised.
    float PlayerCostMoney();
    void SetPlayerCostMoney(float dollars);
    /// A product's price in dollars; 0 when the product is unknown or its price is not a number.
    float GetPrice(const std::string& productId) const;
    std::string GetStringPrice(const std::string& productId) const;
    static std::string HintRatio() { return "1"; }

    /// The shop's dollar price text of a product; none for a product it does not know. Without it no product is known.
    static inline std::optional<std::string> (*dollarPriceOf)(const std::string& productId) = nullptr;
    /// How often the shop has sold each product, by id. Without it nothing was bought.
    static inline std::map<std::string, int> (*purchaseCounts)() = nullptr;
    /// Raised when `GetPrice` has no price to give: "GetPrice_IapItems_NUll" for an unknown product,
    /// "GetPrice_Not_Right" for a price that is not a number.
    static inline Signal<const std::string& /*failure*/> priceFailed;
    /// Raised when the stored spending is clearly higher than the purchase history adds up to.
    static inline Signal<float /*stored*/, float /*computed*/> spendDisagrees;

    /// Notes a purchase made now, and the whole days since the one before.
    void SubPlayerPayDistance();
    PrefData<int> PlayerDistanceInTwoPay{PrefKeys::PlayerDistanceInTwoPay};
    DatePrefData PreviousPayMoneyTime{PrefKeys::PlayerTheLastPayTime, Time::LocalNow()};
    DatePrefData PreviousPayHouseTime{PrefKeys::HouseShopLastPayTime};
    PrefData<int> PhouseShopTotalBuyTimes{PrefKeys::PhouseShopTotalBuyTimes};
};

/// The limited offer that was bought last, for the purchase reports.
class CacheGift {
public:
    int GiftId = 0;
    int Time = 0;  ///< what was left of the offer
};

}  // namespace pemmle
