// The advert counters that last from one run to the next.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class AdvertisementData {
public:
    void Initilize() {}  // TODO(monetization)

    IntPrefData InterstitialAdDisplayCount{PrefKeys::InterAd_ShowTimes};
    IntPrefData VideoTotalShowTimes{"reward_video_total_showtimes"};
    IntPrefData HouseVideoDayCount{"ad_video_house_day_count"};
};

}  // namespace pemmle
