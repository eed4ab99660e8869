// The game's two faces towards the ad library: `ADUtil` asks, and `AdEvents` tells what came of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "platform/ads/ad_network.h"

namespace pemmle {

/// Nothing here throws: a failure is logged, and reads as "not ready" or an empty text.
namespace ADUtil {

/// Starts the library with the ad units of a release or a test build. Comes before everything else.
void InitAdlib();

bool IsInterstitialReady();
bool IsRewardVideoReady();
bool IsBannerReady();
void ShowInterstitial();
void ShowRewardVideo();
void ShowBanner();
void HideBanner();
void ShowTestTool();

std::string FetchVideoAdEcpm();
std::string FetchInterAdEcpm();
std::string FetchBannerAdEcpm();

}  // namespace ADUtil

struct AdError {
    int code = 0;
    std::string description;

    std::string ToString() const { return fmt::format("{} : {}", code, description); }
};

struct RewardVideoPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

namespace AdEvents {

/// One message of the library.
struct Param {
    bool callbackResult = true;
    std::string platform;
    std::string adType;
    std::string id;
    std::string videoId;
    bool available = false;
    std::optional<AdError> error;
    std::optional<RewardVideoPlacement> placement;

    bool Is(AdKind kind) const;
};

/// A text that cannot be read gives the defaults.
Param ParseParam(std::string_view paramJson);
/// Raises the event of that message, if it has one.
void Receive(const std::string& message, const std::string& paramJson);

// Listeners stay for the whole process, so add them with `AddOnce`.
inline Signal<const Param&> OnAdLoadedEvent;
inline Signal<const Param&> OnAdLoadFailedEvent;
inline Signal<const Param&> OnAdDisplayedEvent;
inline Signal<const Param&> OnInterstitialAdShownEvent;
inline Signal<const Param&> OnAdDisplayFailedEvent;
inline Signal<const Param&> OnAdClosedEvent;
inline Signal<const Param&> OnVideoAdRewardedEvent;

}  // namespace AdEvents
}  // namespace pemmle
