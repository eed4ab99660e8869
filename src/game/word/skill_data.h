// The player's free hints, and what more of them cost.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "monetization/shop/prop_sale_manager.h"

namespace pemmle {

class SkillData {
public:
    void Initialize() { propSaleManager.Init(); }

    // ---- Free hints. A count of 0 or less is not added.

    PrefData<int> NormalHintRemainCount{PrefKeys::NormalHintRemainCount};
    PrefData<int> SpecificHintRemainCount{PrefKeys::SpecificHintRemainCount};
    PrefData<int> MultiHintRemainCount{PrefKeys::MultiHintRemainCount};
    PrefData<bool> MultiHintUnlock{PrefKeys::MultiHint_Unlock};

    /// The free hints of all three kinds.
    int RemainAllHint() const { return NormalHintRemainCount() + SpecificHintRemainCount() + MultiHintRemainCount(); }

    void AddNormalHintCount(int count);
    void AddSpecificHintCount(int count);
    /// Also unlocks the multi hint.
    void AddMultiHintCount(int count);
    void RemoveMultiHintCount(int count);
    void UnlockMultiHint() { MultiHintUnlock = true; }

    // ---- Prices, in coins

    /// The price in the sheet. A stored one takes its place.
    static int OriginalCost(PropType type);

    /// As charged now. Only the specific hint gets cheaper during a sale.
    int Cost(PropType type);
    int NormalHintCost() const { return normalHintCost(); }
    int SpecificHintCost();
    int MultiHintCost() const { return multiHintCost(); }
    /// What reports say that a free use was worth.
    int UseCountCostValue(PropType type);
    /// What all the free hints are worth.
    int PropTotalcoin();

    // ---- Sales

    LocalTime GetSaleEndTime(PropType type) { return propSaleManager.CheckToGetSaleEndTime(type); }
    /// The factor on the price; 1 without a sale.
    float GetDiscount(PropType type) { return propSaleManager.GetPropDiscount(type); }
    bool IsSpecificHintHalfTime() { return propSaleManager.IsDuringSale(PropType::specificHint); }
    void AddSpecificHintSale(float discount, int minutes);
    void AddMultiHintSale(float discount, int minutes);

    // ---- What earlier versions stored. The list of sales starts from the three times.

    DatePrefData HintHalfTime{PrefKeys::Hint_Half_Time};
    DatePrefData SpecificHintHalfTime{PrefKeys::SpecificHint_Half_Time};
    DatePrefData MultiHintHalfTime{PrefKeys::MultiHint_Half_Time};
    PrefData<int> SubscriptionMultiHintCount{PrefKeys::SubscriptionMultiHintCount};
    DatePrefData SubscriptionMultiHintBeginTime{PrefKeys::SubscriptionMultiHintBeginTime, Time::LocalNow()};

private:
    PrefData<int> normalHintCost{PrefKeys::NormalHint_Cost, OriginalCost(PropType::normalHint)};
    PrefData<int> specificHintCost{PrefKeys::SpecificHint_Cost, OriginalCost(PropType::specificHint)};
    PrefData<int> multiHintCost{PrefKeys::MultiHint_Cost, OriginalCost(PropType::multiHint)};
    PropSaleManager propSaleManager;
};

}  // namespace pemmle
