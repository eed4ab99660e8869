// What the ad module's files share. Private to this folder.
#pragma once

#include <map>
#include <string>

#include "engine/core/time.h"
#include "monetization/ads/ad_manager.h"

namespace pemmle {

struct AdState {
    bool isInit = false;
    /// Where the last video or interstitial was shown. The library's messages are taken to be about it.
    std::string currentLocation;
    InterstitialCallPlace interstitialCallPlace = InterstitialCallPlace::none;
    /// From asking for a video until it closes or fails. An interstitial would take its place, and its reward.
    bool videoUnderWay = false;
    UtcTime videoShowTime;
    bool bannerWanted = false;

    std::map<std::string, UtcTime> locationStartTimes;
    int interstitialCD = 0;
    int interstitialMaxCount = 10;
};

inline AdState adState;

/// Pays for a video in a house scene. The game has no such scene at present.
void DoHouseVideoReward();

/// Subscribes to the ad library's messages.
void ListenToAdLibrary();

}  // namespace pemmle
