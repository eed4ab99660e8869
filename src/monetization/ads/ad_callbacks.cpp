// What follows from the ad library's messages: counters, rewards and reports.
#include "analytics/datasdk/aoe_report.h"
#include "analytics/datasdk/bvd_sdk.h"
#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/datasdk/game_analyze.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/player_facts.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/models/process_data.h"
#include "engine/scene/scenes.h"
#include "events/daily/bee_mgr.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_engine.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/global_events.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "framework/sound/sound_manager.h"
#include "game/flow/comm_single_reward_dialog.h"
#include "game/flow/reward_item_type.h"
#include "game/tile/props/tile_prop_video.h"
#include "game/word/base_game.h"
#include "game/word/level_master.h"
#include "game/word/skill_data.h"
#include "monetization/ads/ad_state.h"
#include "monetization/ads/ad_util.h"
#include "monetization/ads/advertisement_data.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/currency_data.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using AdEvents::Param;
using GameAnalyze::InsertVideoStep;

constexpr float kRewardWindowDelay = 0.1f;
// What a `REWARD_Subworld` video is worth. The "25" in `AdEventParams` is a separate literal and
// does not follow this value.
constexpr int kChestCoins = 25;

// ---- Rewards

struct VideoReward {
    RewardLocation location = RewardLocation::ad_unknown;
    int coins = 0;
    bool hint = false;  ///< in place of the coins
    // Left empty by `RewardAt`; `DoVideoReward` fills it from `TilePropVideo::Grant`. Once set, it
    // keeps `BankReward` from banking coins and sends `PresentReward` to the tile page.
    std::optional<int> tileProp;
    /// Otherwise the screen that offered the video hands the reward over.
    bool opensWindow = false;
};

// Only describes the reward and changes no state. An unknown placement gives an empty result, on
// which `DoVideoReward` stops before it counts or reports anything.
std::optional<VideoReward> RewardAt(const std::string& placement) {
    using enum RewardLocation;
    const RepAdsData& config = DataManager::AdsData();
    if (placement == AdManager::REWARD_GAME) {
        // The initialisers follow the field order of `VideoReward`: the `{}` is the empty tile
        // prop and `true` is `opensWindow`. Reordering the fields would change what these lines
        // mean.
        return VideoReward{game_rewarded_ad, config.GP_RV_RewardCoin, config.GP_RV_RewardHint, {}, true};
    }
    if (placement == AdManager::REWARD_SHOP) {
        return VideoReward{game_shop_ad, config.S_RV_RewardCoin, config.S_RV_RewardHint, {}, true};
    }
    if (placement == AdManager::REWARD_TILE) return VideoReward{.location = TileReward_ad, .opensWindow = true};
    if (placement == AdManager::REWARD_BEE) return VideoReward{bee_reward_ad};
    // No window is opened for this one or the next, so their coins are not banked in this file;
    // the amount goes only into the report at the end of `DoVideoReward`.
    if (placement == AdManager::REWARD_DAILY) return VideoReward{daily_reward_ad, config.Login_RV_CoinReward};
    if (placement == AdManager::REWARD_Subworld) return VideoReward{subworld_reward_ad, kChestCoins};
    return std::nullopt;
}

/// Stores what a window will hand over, in the frame the video ends, so that a kill before the window is claimed
/// loses nothing.
void BankReward(const VideoReward& reward) {
    if (reward.hint) {
        // The hint is tested first, so a placement configured with both a hint and coins stores
        // the hint alone. For a tile prop neither branch runs, as `Grant` was called earlier.
        DataManager::SkillData().AddNormalHintCount(1);
    } else if (!reward.tileProp) {
        DataManager::CurrencyData().Bank(reward.coins);
    }
    // Reads the flag and clears it in one step, so that just one reward is put down to `Wrong3TV`
    // and the next goes back to its own location.
    bool fromGuide = std::exchange(DataManager::ProcessData().tvWrong3Guide, false);
    DataManager::PropStatisticsData().AddReward(fromGuide ? RewardLocation::Wrong3TV : reward.location,
                                                {.hint1 = reward.hint ? 1 : 0, .coin = reward.coins});
}

void PresentReward(const VideoReward& reward) {
    if (reward.hint) {
        UIManager::OpenUIAsync(UIKeys::HintRewardDialog);
    } else if (reward.tileProp) {
        TilePropVideo::ShowRewardPage(*reward.tileProp);
    } else {
        // The coins went into the bank in `BankReward`; `banked` tells the dialog so.
        UIManager::OpenUIAsync(UIKeys::GiftDialog, {.args = {DialogData{.coin = reward.coins, .banked = true}}});
    }
    // `DoVideoReward` raised the count before it scheduled this, so the video just watched is
    // included: with a maximum of 10, the tenth one raises the event. Placements without a window
    // do not get here.
    if (DataManager::PlayerData().VideoShowTimes() >= AdManager::VideoMaxCount()) {
        EventDispatcher::TriggerEvent(GlobalEvents::RewardVideoRunOutOf);
    }
}

/// Pays for a video that was watched at a placement. Any other place earns nothing.
void DoVideoReward(const std::string& placement) {
    std::optional<VideoReward> reward = RewardAt(placement);
    if (!reward) return;
    EventDispatcher::TriggerEvent(GlobalEvents::RewardVideoSuccess);
    if (placement == AdManager::REWARD_GAME) {
        ReportDataManager::GameRewardVideoComplete();
    } else {
        ReportDataManager::RewardVideoPlaySuccess();
    }
    if (placement == AdManager::REWARD_BEE) BeeMgr::OnGetAdReward();
    // Has to come before `BankReward` and before the lambda copies the reward, since both
    // `BankReward` and `PresentReward` choose their branch by this field.
    if (placement == AdManager::REWARD_TILE) reward->tileProp = TilePropVideo::Grant();

    DataManager::PlayerData().VideoShowTimes += 1;
    // A video can also be watched with no word level running, from the shop for example, so both
    // pointers are tested.
    if (LevelMaster::instance && LevelMaster::instance->gamePtr) ++LevelMaster::instance->gamePtr->watchVideoCount;
    if (reward->opensWindow) {
        BankReward(*reward);
        // The reward is captured by value, because the local one is gone when the timer fires.
        Timer::Schedule(Loom::Current(), kRewardWindowDelay, Unowned([reward] { PresentReward(*reward); }));
    }
    CustomBVDSdk::AD_RewardVideo_GetReward(AdManager::GetVideoEnterPathName(placement), reward->coins);
}

// ---- Reports

/// The kinds as "Watched_Ad" numbers them, and as "Watched_Ad_Times" does.
constexpr int kWatchedVideo = 1, kWatchedInterstitial = 2;
// The two events number an interstitial differently, 2 in one and 0 in the other, so these
// constants cannot be swapped.
constexpr int kCountedVideo = 1, kCountedInterstitial = 0;

std::string VideoAddress() {
    return AdManager::GetVideoEnterPathName(adState.currentLocation);
}

bool IsHouseInterstitial() {
    // Relies on the order of the enum: `HouseSceneEnter` and every value after it count as the
    // house. A new place outside the house must be listed before it.
    return adState.interstitialCallPlace >= InterstitialCallPlace::HouseSceneEnter;
}

std::string InterstitialAddress() {
    if (adState.interstitialCallPlace == InterstitialCallPlace::ClassicLevelComplete) return "main_level_inter";
    return IsHouseInterstitial() ? "house" : "Unknown";
}

void ReportHouseInterstitial(InsertVideoStep step) {
    if (!IsHouseInterstitial()) return;
    GameAnalyze::LogInsertVideoData(step, static_cast<int>(adState.interstitialCallPlace),
                                    DataManager::ProcessData().HouseLastSceneId);
}

float ParseEcpm(const std::string& text) {
    // Text that is not a number counts as 0, so a report still goes out when the library gives no
    // usable figure.
    return ParseNumber<float>(text).value_or(0);
}

void ReportImpression(void (*postRow)(const AdModel&), const std::string& placement, const Param& ad,
                      const std::string& ecpm) {
    // Posts one row to the table that the caller picks through `postRow`, and the same figure as
    // income. Each call adds income, so an ad should pass through here once.
    postRow({placement, ad.platform, ad.id, ad.videoId, ParseEcpm(ecpm)});
    AOEReport::AD_INCOME(ParseEcpm(ecpm));
}

EventParams AdEventParams(const std::string& address) {
    // The coin text is fixed: interstitials and videos send the same value, whatever was paid.
    return {{"address", address},
            {"coin", "25"},
            {"levelnum", PlayerFacts::LevelNum()},
            {"scenename", Scenes::ActiveName()},
            {"usertype", PlayerFacts::TagOrUnknown()}};
}

// ---- The messages

void PauseMusic(bool paused) {
    // With the music switched off no command is sent at all, neither to pause nor to resume.
    if (AppEngine::SSoundManager && AppEngine::SSoundManager->BgmEnable()) {
        CommandChannel::PostCommand(CommonCommandConst::PAUSE_BGM, paused);
    }
}

void OnLoaded(const Param& ad) {
    Log::Info("AdManager  onAdLoaded  adKind=={}", ad.adType);
    if (ad.Is(AdKind::rewardVideo)) AdManager::onRewardedVideoAvailabilityChangedEvent(true);
    if (!ad.Is(AdKind::banner)) return;
    // A banner may finish loading when no screen wants one, so it is shown only on request. Its
    // impression is reported below in either case.
    if (adState.bannerWanted) AdManager::ShowBanner();
    std::string ecpm = ADUtil::FetchBannerAdEcpm();
    Log::Info("ADManager  bannerInfo  ecpm  pre={}  cur={}", ecpm, ParseEcpm(ecpm));
    // Banners are reported on loading, interstitials on closing and videos on being rewarded, so
    // each kind has one place that posts its income.
    ReportImpression(BQAnalyReport::BannerAD, AdManager::Location_banner, ad, ecpm);
}

void OnLoadFailed(const Param& ad) {
    if (ad.Is(AdKind::rewardVideo)) AdManager::onRewardedVideoAvailabilityChangedEvent(false);
    // Goes by the placement last asked for, not by the kind of ad that failed to load.
    if (adState.currentLocation == AdManager::REWARD_BEE) BeeMgr::UnBlock();
}

void OnInterstitialDisplayed(const Param& ad) {
    AdvertisementData& counters = DataManager::AdData();
    // Counted on display, so an interstitial that never sends its closed message still moves the
    // counters.
    counters.InterstitialAdDisplayCount += 1;
    counters.LastInterstitialAdDisplayClassicLevel = DataManager::LevelData().CurrentAbsUnlockLevel();
    counters.LastInterstitialAdDisplayTime = Time::LocalNow();

    ReportHouseInterstitial(InsertVideoStep::Displayed);
    CustomBVDSdk::AD_Interstitial_ShowSuccessful(adState.currentLocation, ad.platform, ad.id);
    // The receiver gets these placeholders, not real values.
    BVDSdk::trackAd({.type = "1",
                     .adtype = "adtype",
                     .entryid = "entryid",
                     .adid = ad.id,
                     .adplatform = ad.platform,
                     .positionid = "positionid",
                     .levelid = "levelid",
                     .userlevel = "userlevel",
                     .toplevelid = "toplevelid",
                     .coinnum = 100,
                     .diamondnum = 101,
                     .starnum = 102},
                    AdEventParams(InterstitialAddress()) + EventParams{{"adDisplayEvent", "url16777"}});
}

void OnDisplayed(const Param& ad) {
    Log::Info("AdManager  onAdDisplayed  adKind=={}", ad.adType);
    if (ad.Is(AdKind::interstitial)) {
        OnInterstitialDisplayed(ad);
    } else if (ad.Is(AdKind::rewardVideo)) {
        // `OnVideoClosed` subtracts this to get the seconds watched. Both ends use UTC, so a
        // change of time zone during the video does not distort the result.
        adState.videoShowTime = Time::UtcNow();
        PauseMusic(true);
        CustomBVDSdk::AD_RewardVideo_Show(VideoAddress(), ad.platform, ad.id);
    } else if (ad.Is(AdKind::banner)) {
        CustomBVDSdk::AD_Banner_Show(ad.platform, ad.id);
    }
}

void OnDisplayFailed(const Param& ad) {
    if (ad.Is(AdKind::interstitial)) CustomBVDSdk::AD_Interstitial_Failed(adState.currentLocation);
    if (!ad.Is(AdKind::rewardVideo)) return;
    // A video that fails to display is wound up here: the flag is cleared and
    // `onRewardedVideoEnded` called, just as `OnVideoClosed` does. No reward is paid on this path.
    adState.videoUnderWay = false;
    // The message may come without an error, in which case a default one is logged.
    Log::Info("OnRewardVideoAdShowFail {}", ad.error.value_or(AdError{}).ToString());
    UIManager::ShowMessage("Play failed. Please try again.");
    DataManager::PlayerData().VideoShowFailTimes += 1;
    BQAnalyReport::AdVideoShowFail(VideoAddress(), ad.platform, ad.id);
    CustomBVDSdk::AD_RewardVideo_Failed(VideoAddress());
    AdManager::onRewardedVideoEnded();
}

void OnVideoClosed() {
    // Runs on every closed video, whether or not it earned a reward; paying is left to
    // `OnRewarded`. The cancel report therefore goes out for videos watched to the end as well.
    adState.videoUnderWay = false;
    EventDispatcher::TriggerEvent(GlobalEvents::ActivitysRewardDialogClose);
    // The cast drops the fraction: 12.9 seconds are reported as 12.
    CustomBVDSdk::AD_RewardVideo_Cancel(VideoAddress(),
                                        static_cast<int>(TotalSeconds(Time::UtcNow() - adState.videoShowTime)));
    BeeMgr::OnCloseAd();
    AdManager::onRewardedVideoEnded();
}

void OnInterstitialClosed(const Param& ad) {
    std::string ecpm = ADUtil::FetchInterAdEcpm();
    ReportHouseInterstitial(InsertVideoStep::Closed);
    BQAnalyReport::AdInterstitialComplete(InterstitialAddress(), ad.platform, ad.id, ecpm);
    EventDispatcher::TriggerEvent(GlobalEvents::Watched_Ad, kWatchedInterstitial, ParseEcpm(ecpm));
    EventDispatcher::TriggerEvent(GlobalEvents::Watched_Ad_Times, kCountedInterstitial);
    CustomBVDSdk::AD_Interstitial_Cancel(adState.currentLocation, ad.platform, ad.id);
    ReportImpression(BQAnalyReport::InterAD, adState.currentLocation, ad, ecpm);
}

void OnClosed(const Param& ad) {
    if (ad.Is(AdKind::rewardVideo)) OnVideoClosed();
    if (ad.Is(AdKind::interstitial)) OnInterstitialClosed(ad);
    // Resumes after an ad of any kind, although only a video paused the music in `OnDisplayed`.
    PauseMusic(false);
}

void OnRewarded(const Param& ad) {
    std::string ecpm = ADUtil::FetchVideoAdEcpm();
    // Everything below reads `currentLocation` rather than the message, so it must still name the
    // placement of this video when the reward arrives.
    DoVideoReward(adState.currentLocation);
    // Goes up for every rewarded video, while `VideoShowTimes` rises in `DoVideoReward` only for a
    // placement that `RewardAt` knows.
    DataManager::AdData().VideoTotalShowTimes += 1;

    ReportDataManager::AllRewardedVideoComplete(adState.currentLocation);
    BQAnalyReport::AdVideoComplete(VideoAddress(), ad.platform, ad.id, ecpm);
    EventDispatcher::TriggerEvent(GlobalEvents::Watched_Ad, kWatchedVideo, ParseEcpm(ecpm));
    EventDispatcher::TriggerEvent(GlobalEvents::Watched_Ad_Times, kCountedVideo);
    BVDSdk::trackAd({.type = "5", .adtype = "reward", .adid = ad.id, .adplatform = ad.platform},
                    AdEventParams(VideoAddress()));
    ReportImpression(BQAnalyReport::RewardAD, adState.currentLocation, ad, ecpm);
}

}  // namespace

void DoHouseVideoReward() {
    // The day's count rises at once; the dialog and the statistics entry follow after the delay.
    // This path does not go through `DoVideoReward`, so `VideoShowTimes` stays as it is and
    // nothing is banked beforehand.
    DataManager::AdData().HouseVideoDayCount += 1;
    auto present = [] {
        PauseMusic(true);
        CommSingleRewardDialog::Display(OpenType::Stack, {{.ID = static_cast<int>(RewardItemType::HouseMoney)}});
        DataManager::PropStatisticsData().AddReward(RewardLocation::homeadvideo, {});
    };
    Timer::Schedule(Loom::Current(), kRewardWindowDelay, present);
}

void ListenToAdLibrary() {
    // The handlers are free functions without an object, so what one message leaves for a later
    // one lives in `adState`, such as the show time set on display and read on closing.
    AdEvents::OnAdLoadedEvent.AddOnce(&OnLoaded);
    AdEvents::OnAdLoadFailedEvent.AddOnce(&OnLoadFailed);
    AdEvents::OnAdDisplayedEvent.AddOnce(&OnDisplayed);
    AdEvents::OnAdDisplayFailedEvent.AddOnce(&OnDisplayFailed);
    AdEvents::OnAdClosedEvent.AddOnce(&OnClosed);
    AdEvents::OnVideoAdRewardedEvent.AddOnce(&OnRewarded);
}

}  // namespace pemmle
