// The pictures of rewards, and the granting of a list of them.
#pragma once

#include <span>
#include <string>

namespace pemmle {

enum class RewardLocation;

namespace RewardMgr {

struct Gift {
    int kind = 0;  ///< a `RewardItemType`
    int amount = 0;
};

/// The address of the picture of a kind of reward (a `RewardItemType`); empty when it has none.
std::string GetRewardImage(int id);

/// Tallies the coins and hints among the gifts as one reward, and with `give` grants them. Other kinds are skipped.
void RewardGifts(std::span<const Gift> winGift, bool give, RewardLocation location);

}  // namespace RewardMgr
}  // namespace pemmle
