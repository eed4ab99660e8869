/*
 * Clears the stored daily counters and stamps the present local time, by which
 * `ResetRewardVideoTimes` knows that the day has been dealt with.
 */
#include "monetization/ads/advertisement_data.h"

#include "data/models/data_manager.h"
#include "data/models/player_data.h"

namespace pemmle {

void AdvertisementData::StartNewDay() {
    InterstitialAdDisplayCount = 0;
    HouseVideoDayCount = 0;
    PlayerData& player = DataManager::PlayerData();
    player.VideoShowTimes = 0;
    player.VideoShowFailTimes = 0;
    player.WrongWordVideoCloseTimesOneDay = 0;
    player.ResetVideoTime = Time::LocalNow();
}

}  // namespace pemmle
