/*
 * Binds the members of a ranking row to their JSON keys.
 */
#include "events/tournament/weekend_rank_data.h"

namespace pemmle {

void RankPlayer::Describe(JsonFields& fields) {
    fields("UserName", UserName);
    fields("HeadIndex", HeadIndex);
    fields("HeadUrl", HeadUrl);
    fields("Star", Star);
    fields("Rank", Rank);
    fields("DeviceID", DeviceID);
    fields("RewardCoin", RewardCoin);
    fields("RewardCoinV2", RewardCoinV2);
    // These two keys are spelled unlike their members, and stored rows use them.
    fields("FurntureId", FurnitureId);
    fields("FurntureNum", FurnitureNum);
}

}  // namespace pemmle
