/*
 * Adds each received or spent change to running tallies, stores the lifetime tally as JSON in the
 * player prefs and reports prop changes to analytics. Rewards and consumption share Tally, which
 * updates the in-game tally for a change made in a level, then the total, then a new tally for
 * this call alone, whose worth in coins it returns. House changes are just added and stored.
 * Initialize has to come before the first addition: each addition stores the whole total, so one
 * that started from zero would overwrite the saved sums.
 */
#include "analytics/tracking/prop_statistics_data.h"

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/datasdk/operation_point.h"
#include "analytics/player_facts.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/storage/u_player_prefs.h"
#include "engine/scene/scenes.h"
#include "framework/utils/json.h"

namespace pemmle {
namespace {

constexpr const char* kRewardKey = "prop_statistics_reward";
constexpr const char* kConsumeKey = "prop_statistics_consume";
constexpr const char* kHouseRewardKey = "prop_statistics_house_reward";
constexpr const char* kHouseConsumeKey = "prop_statistics_house_consume";

// Text that can't be parsed gives a default tally, and for PropData that means consume is true.
template <class Tally>
Tally Load(const char* key) {
    return TryFromJson<Tally>(UPlayerPrefs::GetString(key)).value_or(Tally{});
}

void Store(const char* key, const auto& tally) {
    UPlayerPrefs::SetString(key, ToJson(tally));
}

/// An empty tally of the same kind.
PropData Fresh(const PropStatisticsData::Tallies& tallies) {
    // The kind is copied from the total, so the total's flag has to be right before this is
    // called.
    return {.consume = tallies.total.consume};
}

}  // namespace

// With a normal price of 50, a reward of two hint1 and 25 coins adds 100 to hint1coin and returns
// 125.
int PropData::Add(const PropChange& change, const PlayerFacts::Hints& prices) {
    int hintsWorth = 0;
    const auto addHints = [&](int& count, int& worth, int added, int price) {
        count += added;
        worth += added * price;
        // A negative amount lowers the count and its worth, but takes nothing from the change's
        // equivalent.
        hintsWorth += std::max(added, 0) * price;
    };
    addHints(hint1, hint1coin, change.hint1, prices.normal);
    addHints(hint2, hint2coin, change.hint2, prices.specific);
    addHints(hint3, hint3coin, change.hint3, prices.multi);
    coin += change.coin;

    // Spending 50 coins on a hint priced at 50 is worth 50, not 100; the same hint used for free
    // is worth its price.
    const bool paidFor = consume && change.coin != 0;
    const int equivalent = change.coin + (paidFor ? 0 : hintsWorth);
    equivalent_coin_all += equivalent;
    return equivalent;
}

// These names are the keys of the stored JSON, so renaming one loses the sum saved under the old
// name.
void PropData::Describe(JsonFields& fields) {
    fields("hint1", hint1);
    fields("hint1coin", hint1coin);
    fields("hint2", hint2);
    fields("hint2coin", hint2coin);
    fields("hint3", hint3);
    fields("hint3coin", hint3coin);
    fields("coin", coin);
    fields("equivalent_coin_all", equivalent_coin_all);
    fields("consume", consume);
}

void HousePropData::Add(const HouseChange& change) {
    key += change.key;
    money += change.money;
    diamond += change.diamond;
    // Furniture needs a positive id and count; the other three amounts have been added by now
    // either way.
    if (change.furnitureId <= 0 || change.furnitureCount <= 0) return;
    if (!furniture) furniture.emplace();
    (*furniture)[change.furnitureId] += change.furnitureCount;
}

void HousePropData::Describe(JsonFields& fields) {
    fields("key", key);
    fields("money", money);
    fields("diamond", diamond);
    fields("furniture", furniture);
}

void PropStatisticsData::Initialize() {
    reward.total = Load<PropData>(kRewardKey);
    // Needed because a default tally has consume set, and it must precede ResetInGameData, which
    // copies the flag.
    reward.total.consume = false;
    consume.total = Load<PropData>(kConsumeKey);
    houseReward = Load<HousePropData>(kHouseRewardKey);
    houseConsume = Load<HousePropData>(kHouseConsumeKey);
    ResetInGameData();
}

void PropStatisticsData::ResetInGameData() {
    reward.inGame = Fresh(reward);
    consume.inGame = Fresh(consume);
}

int PropStatisticsData::Tally(Tallies& tallies, const PropChange& change, const char* key) {
    // Read once, so that all three tallies value the change alike.
    const PlayerFacts::Hints prices = PlayerFacts::HintPrices();
    if (change.isInGame) {
        if (std::exchange(curLevel, change.level) != change.level) tallies.inGame = Fresh(tallies);
        tallies.inGame.Add(change, prices);
    }
    tallies.total.Add(change, prices);
    Store(key, tallies.total);
    tallies.once = Fresh(tallies);
    return tallies.once.Add(change, prices);
}

void PropStatisticsData::AddReward(RewardLocation location, const PropChange& change) {
    // Cleared ahead of the check, so an empty reward doesn't leave the previous one on show as the
    // last call.
    reward.once = Fresh(reward);
    if (change.hint1 == 0 && change.hint2 == 0 && change.hint3 == 0 && change.coin == 0) return;
    Tally(reward, change, kRewardKey);

    const std::string source = EnumName(location);
    CustomBVDSdk::BuySuccess({{"coin", change.coin},
                              {"hint1", change.hint1},
                              {"hint2", change.hint2},
                              {"hint3", change.hint3},
                              {"source", source},
                              {"levelnum", PlayerFacts::LevelNum()},
                              {"scenename", Scenes::ActiveName()},
                              {"usertype", PlayerFacts::TagOrUnknown()}});

    // Rewards from these two places are tallied and sent to the data SDK, but not to the
    // warehouse.
    if (location == RewardLocation::butterfly_buylife_ad || location == RewardLocation::daily_step_reward_) return;
    BQAnalyReport::Output({.revive = change.revive,
                           .hint1 = change.hint1,
                           .hint2 = change.hint2,
                           .hint3 = change.hint3,
                           .coin = change.coin,
                           .source = source,
                           .buyItem = change.buyItemid,
                           .money = change.money,
                           .paytype = change.paytype,
                           .inGame = change.isInGame});
}

void PropStatisticsData::AddConsume(ConsumeLocation location, const PropChange& change) {
    // The tally is updated and stored before the report goes out, since its result is the
    // argument.
    OperationPoint::PropertyConsume(Tally(consume, change, kConsumeKey));
    // A hint used for free ends here, as this report is about coins alone.
    if (change.coin <= 0) return;
    BQAnalyReport::CoinConsumeNew(change.coin, location == ConsumeLocation::HouseFinish ? "" : EnumName(location));
}

void PropStatisticsData::AddHouseReward(const HouseChange& change) {
    houseReward.Add(change);
    Store(kHouseRewardKey, houseReward);
}

void PropStatisticsData::AddHouseConsume(const HouseChange& change) {
    houseConsume.Add(change);
    Store(kHouseConsumeKey, houseConsume);
}

}  // namespace pemmle
