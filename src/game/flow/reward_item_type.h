// The kinds of reward, by the numbers that sheets, servers and reports use for them.
#pragma once

namespace pemmle {

enum class RewardItemType {
    Coin = 10,
    Hint1 = 11,
    Hint2 = 12,
    Hint3 = 13,
    Bee = 14,
    HouseKey = 20,
    HouseMoney = 21,
    HouseDiamond = 22,
    DailySignVideoCoin = 30,
    GameVideoCoin = 31,
    SubworldVideoCoin = 32,
    BeeCoin = 33,
};

}  // namespace pemmle
