/*
 * Matches a campaign name against an ordered list of channels. The results point into that list,
 * so they hold only until `channels` is changed.
 */
#include "monetization/ads/channel_ads.h"

#include "engine/core/strings.h"

namespace pemmle {
namespace {

// List order decides when several keys fit: with the keys "win" and "winter" in that order, the
// campaign "Winter_US" gets the first, so a narrower key has to come earlier.
const ChannelAdsData* ChannelOf(const std::vector<ChannelAdsData>& channels, std::string_view campaign) {
    for (const ChannelAdsData& channel : channels) {
        if (Contains(ToLower(campaign), ToLower(channel.channelKey))) return &channel;
    }
    return nullptr;
}

}  // namespace

const ChannelAdsData* ChannelAdsList::GetChannelAdsByChannelId(std::string_view campaign) const {
    const ChannelAdsData* channel = ChannelOf(channels, campaign);
    return channel ? channel : GetChannelDefaultAds();
}

const ChannelAdsData* ChannelAdsList::GetChannelDefaultAds() const {
    // The default goes through the same match, so the result is null when no key occurs in
    // `DefaultCampaign`.
    return ChannelOf(channels, DefaultCampaign);
}

const ChannelAdsData* ChannelAdsList::GetChannelAdsById(int id) const {
    for (const ChannelAdsData& channel : channels) {
        if (ParseNumber<int>(channel.id) == id) return &channel;
    }
    return nullptr;
}

std::vector<std::string> ChannelAdsList::GetAllChannelKey() const {
    std::vector<std::string> keys;
    keys.reserve(channels.size());
    for (const ChannelAdsData& channel : channels) keys.push_back(channel.channelKey);
    return keys;
}

}  // namespace pemmle
