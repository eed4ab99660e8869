// Tallies of the hints and coins that the player has received and spent. Every addition is reported at once.
//
//     DataManager::PropStatisticsData().AddReward(RewardLocation::rate, {.hint1 = 1, .coin = 25});
//     DataManager::PropStatisticsData().AddConsume(ConsumeLocation::hint1, {.hint1 = 1, .isInGame = true, .level = 7});
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/enum_names.h"

namespace pemmle {

class JsonFields;
namespace PlayerFacts {
struct Hints;
}

/// Where a reward came from. Reports carry the name.
enum class RewardLocation {
    bonus_word,
    bonus_word_new,
    piggybank_free,
    piggybank_buy,
    coin_word,
    coin_bee,
    daily_sign,
    daily_game_win,
    daily_game_catch,
    butterfly_box,
    sub_world,
    fb_login,
    fb_invite,
    fb_rank,
    rate,
    input_email,
    code_exchange,
    bestowal,
    buy,
    back_game,
    natureRecovery,
    coinRecovery,
    coinRebirth,
    game_rewarded_ad,
    wrong_word_ad,
    game_shop_ad,
    bonusword_ad,
    butterfly_game_ad,
    butterfly_buylife_ad,
    subworld_ad,
    lackcoin_ad,
    piggy_bank_ad,
    ad_unknown,
    GuidReward,
    GuidUse,
    Wrong3TV,
    tournament,
    daily_step_reward_,
    HouseFinish,
    HouseFinish_Buy,
    HouseShop,
    HouseGift,
    SubworldHouse,
    activity_coin,
    activity_level,
    activity_event,
    activity_quest,
    quest,
    homeshop,
    homeadvideo,
    homeinShopAd,
    homesceneAd,
    bee_reward_ad,
    daily_reward_ad,
    subworld_reward_ad,
    TileReward_ad,
};
template <>
inline constexpr int kEnumNameLimit<RewardLocation> = static_cast<int>(RewardLocation::TileReward_ad) + 1;

enum class ConsumeLocation { hint1, hint2, hint3, HouseFinish };

/// Normal, specific and multi hints and coins, received or spent.
struct PropChange {
    int hint1 = 0;
    int hint2 = 0;
    int hint3 = 0;
    int coin = 0;
    /// Whether it happened in a level, and in which.
    bool isInGame = false;
    int level = 0;

    // For a reward that was bought.
    int revive = 0;
    std::string buyItemid{};
    std::string money{};
    std::string paytype{};
};

struct HouseChange {
    int key = 0;
    int money = 0;
    int diamond = 0;
    int furnitureId = 0;
    int furnitureCount = 0;
};

/// One tally. Each kind of hint has its count and what that was worth in coins.
struct PropData {
    int hint1 = 0, hint1coin = 0;
    int hint2 = 0, hint2coin = 0;
    int hint3 = 0, hint3coin = 0;
    int coin = 0;
    int equivalent_coin_all = 0;
    bool consume = true;  ///< false for a tally of rewards

    /// Returns the change's worth in coins. A hint that was paid for is worth the payment alone.
    int Add(const PropChange& change, const PlayerFacts::Hints& prices);
    void Describe(JsonFields& fields);
};

struct HousePropData {
    int key = 0;
    int money = 0;
    int diamond = 0;
    std::optional<std::map<int, int>> furniture;  ///< counts by id

    void Add(const HouseChange& change);
    void Describe(JsonFields& fields);
};

/// Nothing here throws.
class PropStatisticsData {
public:
    void Initialize();

    /// A level starts.
    void ResetInGameData();

    /// Does nothing when all four amounts are 0.
    void AddReward(RewardLocation location, const PropChange& change);
    void AddConsume(ConsumeLocation location, const PropChange& change);
    void AddHouseReward(const HouseChange& change);
    void AddHouseConsume(const HouseChange& change);

    /// Since the install, in the current level, and in the last call.
    struct Tallies {
        PropData total, inGame, once;
    };
    const Tallies& Reward() const { return reward; }
    const Tallies& Consume() const { return consume; }
    const HousePropData& HouseReward() const { return houseReward; }
    const HousePropData& HouseConsume() const { return houseConsume; }

private:
    int Tally(Tallies& tallies, const PropChange& change, const char* key);

    Tallies reward, consume;
    HousePropData houseReward, houseConsume;
    int curLevel = -1;  ///< the level that the last in-game addition named
};

}  // namespace pemmle
