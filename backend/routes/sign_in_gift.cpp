// The daily sign-in gift: one for each device and day (UTC). Gifts come in rounds of seven that grow towards the last.
#include <algorithm>
#include <iterator>

#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

struct Gift {
    int coins, normalHints, specificHints, multiHints;
};

constexpr Gift kRound[] = {{20, 0, 0, 0}, {20, 1, 0, 0}, {30, 0, 0, 0}, {20, 0, 1, 0},
                           {40, 0, 0, 0}, {30, 2, 0, 0}, {50, 1, 1, 1}};
constexpr std::int64_t kRoundLength = std::ssize(kRound);
constexpr std::int64_t kMostRounds = 100'000;
constexpr std::int64_t kDay = 24 * 3600;
constexpr int kNoGift = -1;

const Schema signIns(R"(CREATE TABLE IF NOT EXISTS signIns (
    device TEXT PRIMARY KEY, claims INTEGER, offeredDay INTEGER, claimedDay INTEGER))");

/// A device that is new here goes on from the gift that it was last offered, which may come from a cloud copy.
std::int64_t ClaimsElsewhere(Call& call) {
    return (std::clamp<std::int64_t>(call.Int("Rid"), 1, kMostRounds) - 1) * kRoundLength +
           std::clamp<std::int64_t>(call.Int("Id"), 1, kRoundLength) - 1;
}

Reply Offer(Call& call) {
    const std::int64_t today = call.now / kDay;
    call.db.Run("INSERT OR IGNORE INTO signIns VALUES (?, ?, -1, -1)", {call.DeviceId(), ClaimsElsewhere(call)});
    const Row state = *call.db.First("SELECT claims, claimedDay FROM signIns WHERE device = ?", {call.DeviceId()});
    const std::int64_t round = state.Int(0) / kRoundLength + 1;
    const std::int64_t index = state.Int(0) % kRoundLength;
    if (state.Int(1) >= today) return Success({{"Id", kNoGift}, {"Rid", round}, {"Config", Json::object()}});

    call.db.Run("UPDATE signIns SET offeredDay = ? WHERE device = ?", {today, call.DeviceId()});
    const Gift& gift = kRound[index];
    const Json contents{{"Coins", gift.coins},
                        {"Hint1Count", gift.normalHints},
                        {"Hint2Count", gift.specificHints},
                        {"Hint3Count", gift.multiHints}};
    return Success({{"Id", index + 1}, {"Rid", round}, {"Config", contents}});
}

/// A claim counts for the day of its offer, so one made after midnight leaves the new day's gift. It may be repeated.
Reply Claim(Call& call) {
    call.db.Run(
        "UPDATE signIns SET claims = claims + 1, claimedDay = offeredDay WHERE device = ? AND claimedDay < offeredDay",
        {call.DeviceId()});
    return Success();
}

const Route offer(Method::Put, "/giftDailyInit", &Offer);
const Route claim(Method::Put, "/giftDailyWrite", &Claim);

}  // namespace
}  // namespace pemmle::backend
