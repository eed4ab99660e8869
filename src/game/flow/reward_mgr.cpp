/*
 * Turns reward numbers into picture names, and lists of gifts into balance changes plus a single
 * statistics entry. Both functions cast the plain number to the enum and rely on the default
 * branch for kinds they don't handle.
 */
#include "game/flow/reward_mgr.h"

#include "analytics/tracking/prop_statistics_data.h"
#include "data/models/data_manager.h"
#include "game/flow/reward_item_type.h"
#include "game/word/skill_data.h"
#include "monetization/store/currency_data.h"

namespace pemmle {

std::string RewardMgr::GetRewardImage(int id) {
    Log::Info("reward image of {}", id);
    switch (static_cast<RewardItemType>(id)) {
        case RewardItemType::Coin: return "Reward_Coin.png";
        case RewardItemType::Hint1: return "Reward_Light.png";
        case RewardItemType::Hint2: return "Reward_Finger.png";
        case RewardItemType::Hint3: return "Reward_Hint.png";
        case RewardItemType::HouseKey: return "Reward_Key.png";
        case RewardItemType::HouseMoney: return "Reward_Cash.png";
        case RewardItemType::HouseDiamond: return "Reward_Diamond.png";
        default: return "";
    }
}

// The tally ignores `give`, which decides only whether balances change. Coin 50, Hint1 2 and Coin
// 25 are reported once, as 75 coins and 2 of the first hint.
void RewardMgr::RewardGifts(std::span<const Gift> winGift, bool give, RewardLocation location) {
    PropChange total;
    // Stays false for an empty list or one with only skipped kinds, so no blank entry is recorded.
    bool counted = false;
    SkillData& hints = DataManager::SkillData();
    for (auto [kind, amount] : winGift) {
        switch (static_cast<RewardItemType>(kind)) {
            case RewardItemType::Coin:
                total.coin += amount;
                if (give) DataManager::CurrencyData().CreditBalance(amount, RubyAniType::None, 0);
                break;
            case RewardItemType::Hint1:
                total.hint1 += amount;
                if (give) hints.AddNormalHintCount(amount);
                break;
            case RewardItemType::Hint2:
                total.hint2 += amount;
                if (give) hints.AddSpecificHintCount(amount);
                break;
            case RewardItemType::Hint3:
                total.hint3 += amount;
                if (give) hints.AddMultiHintCount(amount);
                break;
            // This continues the loop, not the switch, and so passes over the line that sets
            // `counted`.
            default: continue;
        }
        counted = true;
    }
    if (counted) DataManager::PropStatisticsData().AddReward(location, total);
}

}  // namespace pemmle
