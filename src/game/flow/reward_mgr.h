// The pictures of rewards.
#pragma once

#include <string>

namespace pemmle::RewardMgr {

/// The address of the picture of a kind of reward (a `RewardItemType`); empty when it has none.
std::string GetRewardImage(int id);

}  // namespace pemmle::RewardMgr
