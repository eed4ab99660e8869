#include "game/flow/reward_mgr.h"

#include "game/flow/reward_item_type.h"

namespace pemmle {

std::string RewardMgr::GetRewardImage(int id) {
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

}  // namespace pemmle
