// The advert counters that last from one run to the next, and the channel that the install came through.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "framework/utils/date_time.h"

namespace pemmle {

class AdvertisementData {
public:
    /// Today's.
    IntPrefData InterstitialAdDisplayCount{PrefKeys::InterAd_ShowTimes};
    /// The earliest time on a new install, so that no cool-down holds the first one back.
    DatePrefData LastInterstitialAdDisplayTime{"ad_inter_display_time", MakeTime({})};
    IntPrefData LastInterstitialAdDisplayClassicLevel{"ad_inter_display_mainlevel"};
    IntPrefData HouseVideoDayCount{"ad_video_house_day_count"};
    IntPrefData VideoTotalShowTimes{PrefKeys::RewardVideo_TotalShowTimes};

    /// Sets the daily counters back to 0, those that the player's model keeps too.
    void StartNewDay();

    /// The campaign named by the first attribution data, and that data as it came.
    StringPrefData ChannelConversion{PrefKeys::ChannelConversion};
    StringPrefData AppsflyerAllData{PrefKeys::AppsflyerAllData};
    bool IsHasConversionData() const { return UPlayerPrefs::HasKey(PrefKeys::ChannelConversion); }
};

}  // namespace pemmle
