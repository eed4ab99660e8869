// Decides when adverts are shown, shows them, and pays for the videos that were watched.
// The ad library outlives a restart of the game, so all that the module knows is kept for the whole process.
#pragma once

#include <string>

#include "engine/core/action.h"
#include "framework/engine/module.h"

namespace pemmle {

struct IapProductConfig_Data;

enum class InterstitialCallPlace {
    none,
    ClassicLevelComplete,
    Back2Home,
    OnFocus,
    HouseSceneEnter,
    HouseSceneBack,
    HouseSceneComplete,
};

class AdManager : public IModule {
public:
    // Placements. They key cool-downs, rewards and reports.
    static constexpr char Location_PassLevel[] = "AdInterstitial";
    static constexpr char Location_banner[] = "AdBanner";
    static constexpr char REWARD_SHOP[] = "shop_rewarded_video";
    static constexpr char REWARD_GAME[] = "game_rewarded_video";
    static constexpr char REWARD_Subworld[] = "main_levelchest";
    static constexpr char REWARD_BEE[] = "bee_rewarded_video";
    static constexpr char REWARD_DAILY[] = "daily_sign_video";
    static constexpr char REWARD_TILE[] = "tile_rewarded_video";

    /// True when a video has loaded, false when that failed. Listen with `AddOnce`.
    static inline Signal<bool> onRewardedVideoAvailabilityChangedEvent;
    /// A video is over, whether it was watched, skipped or could not be shown.
    static inline Signal<> onRewardedVideoEnded;

    void Init() override;
    void Shut() override;

    /// The server has sent new advert settings.
    static void OnPlayerTagChanged();

    // ---- Interstitials. A refusal is only logged.

    /// After a level: from a certain level or number of shop visits on, and within the classic cool-down and limit.
    static void ShowClassicInterstitial(InterstitialCallPlace callPlace);
    static void ShowClassicInterstitialIgnoreCondition(InterstitialCallPlace callPlace);
    /// Within the cool-down and the daily limit that hold for all interstitials.
    static void ShowInterstitial(InterstitialCallPlace callPlace, const std::string& location = Location_PassLevel,
                                 float delay = 0);
    static bool CanShowTileGameInter();
    /// Picks the classic cool-down and limit, which differ during a tournament.
    static void SetInterstitialConfig();

    // ---- Rewarded videos

    /// The device is online and a video is loaded.
    static bool NormalVideoIsAvailable();
    static int VideoMaxCount();
    /// True while another video is allowed today.
    static bool IsUnderVideoMaxCount();
    /// Ask `NormalVideoIsAvailable` too.
    static bool ShopVideoIsAvailable();
    static bool GameVideoIsAvailable();
    static bool GameVideoIsAvailable_IgnoreCD();

    /// False, with a toast, when there is no video. One that is watched to its end raises `RewardVideoSuccess`, and any
    /// that closes raises `ActivitysRewardDialogClose`.
    static bool ShowRewardVideo(const std::string& location);
    static bool ShowShopRewardVideo();
    static bool ShowGameRewardVideo();
    static bool ShowTilePropRewardVideo();

    /// What reports call a placement, given the scene and where the shop was opened from.
    static std::string GetVideoEnterPathName(const std::string& videoEventName);
    static std::string GetShopVideoPath() { return GetVideoEnterPathName(REWARD_SHOP); }

    // ---- The banner

    static bool IsBannerAvailable();
    /// When none is loaded yet, it appears as soon as one is.
    static void ShowBanner();
    static void HideBanner();
    static constexpr int GetBannerHeight() { return 150; }

private:
    void OnPurchaseSucceed(const IapProductConfig_Data& item);
};

}  // namespace pemmle
