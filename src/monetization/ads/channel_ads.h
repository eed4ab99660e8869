// Advert pacing by the campaign that a player came from. The game paces by `RepAdsData`, and loads none of this.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pemmle {

struct ChannelInterstitialData {
    std::string ShopOpenTimes, BeginLevel, ShowTimes, CompleteWaitTime;
};

struct ChannelRewardVideoData {
    std::string BeginLevel, GameVideoBeginLevel, CycleHours, MaxCounts;
    std::string GameRewardVideoWaitTime, WinRewardVideoWaitTime, ExtraRewardVideoWaitTime, ShopRewardVideoWaitTime;
};

struct ChannelAdsData {
    std::string id, channelKey, BannerBeginLevel, GameVideoOpenOrClose;
    ChannelInterstitialData interstitialData;
    ChannelRewardVideoData rewardVideoData;
};

/// The look-ups give null when no channel fits.
struct ChannelAdsList {
    /// The first channel whose key occurs in the campaign, in any letter case; else the default one.
    const ChannelAdsData* GetChannelAdsByChannelId(std::string_view campaign) const;
    /// The channel of `DefaultCampaign`.
    const ChannelAdsData* GetChannelDefaultAds() const;
    const ChannelAdsData* GetChannelAdsById(int id) const;
    std::vector<std::string> GetAllChannelKey() const;

    std::string IapCampaign, DefaultCampaign, NonOrganicName, OrganicName;
    std::vector<std::string> OrganicGroupArray;
    std::vector<ChannelAdsData> channels;
};

/// The waits, in seconds, and the limits of the videos in a range of subworlds.
struct RewardVideoData {
    static constexpr const char* kWait = "120";
    static constexpr const char* kTimes = "10";

    std::string MinSubWorld = "1", MaxSubWorld = "10000";
    std::string GameRewardVideoWaitTime = kWait, ShopRewardVideoWaitTime = kWait;
    std::string WinRewardVideoWaitTime = kWait, ExtraRewardVideoWaitTime = kWait;
    std::string GameVideoShowTimes = kTimes, ShopVideoShowTimes = kTimes;
    std::string WinVideoShowTimes = kTimes, ExtraVideoShowTimes = kTimes;
};

}  // namespace pemmle
