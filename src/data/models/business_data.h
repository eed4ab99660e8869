// The player as a customer: the tag that picks their adverts and offers, and what they have spent.
#pragma once

#include <string>

#include "data/config/const.h"
#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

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

    /// Dollars spent, as stored. The shop checks it against the purchase history (`PurchaseData::PlayerCostMoney`).
    float StoredPlayerCostMoney() const;
    void SetPlayerCostMoney(float dollars);
    static std::string HintRatio() { return "1"; }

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
