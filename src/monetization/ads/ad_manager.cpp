// The gates that an advert passes before it is shown. ad_callbacks.cpp has what happens afterwards.
#include "monetization/ads/ad_manager.h"

#include <limits>

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/datasdk/operation_point.h"
#include "analytics/eventlog/report_data_manager.h"
#include "data/config/shop_rows.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "events/tournament/weekend_rank_data.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/framework_const.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/global_events.h"
#include "framework/runtime/loom.h"
#include "monetization/ads/ad_state.h"
#include "monetization/ads/ad_util.h"
#include "monetization/ads/advertisement_data.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/shop/shop_dialog.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

// In seconds. `ShowClassicInterstitialIgnoreCondition` does not use it and waits for the end of
// the frame only.
constexpr float kClassicInterstitialDelay = 0.5f;

/// Logs why, and answers false.
template <class... Args>
bool Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    LoggerHelper::Log(reason, std::forward<Args>(args)...);
    return false;
}

const RepAdsData& Config() {
    return DataManager::AdsData();
}
int UnlockedLevel() {
    return DataManager::LevelData().CurrentAbsUnlockLevel();
}
bool AdsRemoved() {
    return DataManager::PlayerData().IsRemoveAd();
}
bool DuringTournament() {
    return DataManager::WeekendRankData().IsDuringRank();
}

// Starts the placement's cool-down, which `IsLocationAvailable` reads. The times live in memory
// only, so a new process begins with every placement free.
void LocationStartShow(const std::string& location) {
    adState.currentLocation = location;
    adState.locationStartTimes[location] = Time::UtcNow();
}

// A placement that has not been shown yet is free. Otherwise more than `cdTime` seconds must have
// passed: with 30, exactly 30 is still refused and 30.5 passes.
bool IsLocationAvailable(const std::string& location, int cdTime) {
    auto last = adState.locationStartTimes.find(location);
    return last == adState.locationStartTimes.end() || TotalSeconds(Time::UtcNow() - last->second) > cdTime;
}

/// Starts the daily counters again on a new day.
void ResetRewardVideoTimes() {
    // Compares calendar dates, not hours: a stamp of 23:59 and a clock at 00:01 are two days.
    // `StartNewDay` stamps the present time, so further calls on the same day change nothing.
    if (DateOf(DataManager::PlayerData().ResetVideoTime()) != DateOf(Time::LocalNow()))
        DataManager::AdData().StartNewDay();
}

// Counts on the local clock from the stored time of the last display, which outlives the process,
// unlike the times in `adState`.
int SecondsSinceLastInterstitial() {
    TimeSpan elapsed = Time::LocalNow() - DataManager::AdData().LastInterstitialAdDisplayTime();
    using Limits = std::numeric_limits<int>;
    // The stored default is the earliest time, so the seconds may be more than an int holds, and
    // casting such a double is undefined. Clamping first turns it into the greatest int, which
    // passes any cool-down.
    return static_cast<int>(std::clamp<double>(TotalSeconds(elapsed), Limits::min(), Limits::max()));
}

// Level or shop visits: one of the two is enough, so the first refusal needs both to fall short.
// With a begin level of 10, winning level 9 unlocks 10, the subtraction gives 9, and the shop
// visits decide.
bool PassesClassicGate(InterstitialCallPlace callPlace) {
    // After a win the next level is unlocked already.
    int level = UnlockedLevel() - (callPlace == InterstitialCallPlace::ClassicLevelComplete ? 1 : 0);
    int shopVisits = DataManager::PlayerData().OpenShopTimes();
    if (level < Config().IN_BeginLevel && shopVisits < Config().IN_ShopOpenTimes) {
        return Refuse("ShowInterstitial - not reach condition OpenShopTimes=={}  ADsConfig.IN_ShopOpenTimes=={}",
                      shopVisits, Config().IN_ShopOpenTimes);
    }
    // Cool-down and limit come from the copies in `adState`, so new settings or a tournament count
    // here only after `SetInterstitialConfig` has run.
    if (!IsLocationAvailable(AdManager::Location_PassLevel, adState.interstitialCD))
        return Refuse("ShowInterstitial - in cd");
    int shown = DataManager::AdData().InterstitialAdDisplayCount();
    return shown < adState.interstitialMaxCount ||
           Refuse("ShowInterstitial - reach max count {}/{}", shown, adState.interstitialMaxCount);
}

// The last check for every interstitial, classic ones included. It reads the settings directly and
// without regard to a tournament, so a classic advert has to meet both sets of limits and the
// stricter one decides.
bool PassesFinalGate() {
    if (AdsRemoved() || DataManager::AdData().InterstitialAdDisplayCount() >= Config().IN_MaxCount) return false;
    // Here exactly `IN_CD` seconds are enough, whereas `IsLocationAvailable` wants more than its
    // cool-down.
    if (SecondsSinceLastInterstitial() < Config().IN_CD) return false;
    if (adState.videoUnderWay) return Refuse("ShowInterstitial - a video is playing");
    return ADUtil::IsInterstitialReady() || Refuse("ShowInterstitial - no cache");
}

// Both classic entries begin here. The daily reset must come before the gates, or yesterday's
// count would be held against today's limit.
bool BeginClassicRequest() {
    if (AdsRemoved()) return Refuse("ShowInterstitial - ad removed");
    ResetRewardVideoTimes();
    return true;
}

void ShowScheduledInterstitial() {
    // Asked again because a video may have started while the routine waited.
    if (!adState.videoUnderWay) ADUtil::ShowInterstitial();
}

/// Without a delay the advert still comes up in this frame, after its updates, so that the caller's next frame already
/// finds the game without the focus.
Routine ShowInterstitialAfter(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        co_await EndOfFrame();
    }
    ShowScheduledInterstitial();
}

bool VideoLevelReached(int beginLevel) {
    return UnlockedLevel() >= beginLevel ||
           Refuse("reward video invalid - not reach level {}/{}", UnlockedLevel(), beginLevel);
}

bool VideoCooledDown(const char* location, int cdTime) {
    return IsLocationAvailable(location, cdTime) || Refuse("reward video invalid - in cd");
}

bool ShowVideoOrFail(const char* location) {
    // `ShowRewardVideo` repeats this check, with toasts of its own for code that calls it
    // directly.
    if (AdManager::NormalVideoIsAvailable()) return AdManager::ShowRewardVideo(location);
    UIManager::ShowMessage("No internet connection");
    return false;
}

/// Empty where the shop's video has no name of its own. `mode` is "main", "daily" or, outside a level, empty.
std::string ShopVideoName(const std::string& mode) {
    using enum ShopDialog::OpenSource;
    switch (ShopDialog::Source) {
        case Map: return mode.empty() ? "main_map_video" : mode + "_coin_video";
        case Setting: return "main_setting_video";
        case BuyLife: return "butterfly_life_shop_video";
        default: break;
    }
    // Hints are numbered from `NormalHint`, which gives 1: in a main level that is
    // "main_hint1_video", and a source two values further on gives "main_hint3_video". The numbers
    // follow the enumerators, so reordering those changes the names in the reports.
    int hint = static_cast<int>(ShopDialog::Source) - static_cast<int>(NormalHint) + 1;
    return mode.empty() ? "" : fmt::format("{}_hint{}_video", mode, hint);
}

}  // namespace

// May run again after `Shut`. The purchase listener is then added anew, while `exchange` returns
// the old flag and keeps the library from being started twice.
void AdManager::Init() {
    EventDispatcher::AddEventListener(GlobalEvents::PurchaseSuccessful, {this, &AdManager::OnPurchaseSucceed});
    if (std::exchange(adState.isInit, true)) return;
    ADUtil::InitAdlib();
    ReportDataManager::ADInit();
    ListenToAdLibrary();
}

// Takes away only the listener bound to this object. `isInit` stays true, as the library carries
// on.
void AdManager::Shut() {
    EventDispatcher::RemoveEventListener(GlobalEvents::PurchaseSuccessful, {this, &AdManager::OnPurchaseSucceed});
}

// Runs for any purchase and looks at the player's flag, not at the product, so the flag has to be
// set before the event is raised for the banner to go.
void AdManager::OnPurchaseSucceed(const IapProductConfig_Data&) {
    if (AdsRemoved()) HideBanner();
}

void AdManager::OnPlayerTagChanged() {
    // The classic limits are copies and must be fetched again; the other settings used here are
    // read afresh through `Config`.
    SetInterstitialConfig();
    ResetRewardVideoTimes();
}

// ---- Interstitials

void AdManager::ShowClassicInterstitial(InterstitialCallPlace callPlace) {
    if (BeginClassicRequest() && PassesClassicGate(callPlace)) {
        ShowInterstitial(callPlace, Location_PassLevel, kClassicInterstitialDelay);
    }
}

void AdManager::ShowClassicInterstitialIgnoreCondition(InterstitialCallPlace callPlace) {
    // Passes over the level, the shop visits and the classic limits, but `PassesFinalGate` still
    // applies.
    if (BeginClassicRequest()) ShowInterstitial(callPlace);
}

void AdManager::ShowInterstitial(InterstitialCallPlace callPlace, const std::string& location, float delay) {
    if (!PassesFinalGate()) return;
    // Set only once the gate is passed, so a refused call leaves the place of the last advert
    // untouched.
    adState.interstitialCallPlace = callPlace;
    Loom::Current()->StartRoutine(ShowInterstitialAfter(delay));
    // The routine waits at least until the end of the frame, so the cool-down counts from the
    // request, and the report below still measures against the advert before this one.
    LocationStartShow(location);
    CustomBVDSdk::AD_Interstitial_Show(location, SecondsSinceLastInterstitial(),
                                       UnlockedLevel() - DataManager::AdData().LastInterstitialAdDisplayClassicLevel());
}

// Does not consult cool-downs or limits, so `ShowInterstitial` may still refuse after a true. The
// library is not asked before it has been started.
bool AdManager::CanShowTileGameInter() {
    if (!adState.isInit) return Refuse("ADManager is not Initialized");
    return !AdsRemoved() && (ADUtil::IsInterstitialReady() || Refuse("Interstitial is not Ready!"));
}

// A snapshot: when a tournament begins or ends, the values stay as they are until the next call.
// Before the first one the defaults of `AdState` hold, no cool-down and 10 adverts.
void AdManager::SetInterstitialConfig() {
    adState.interstitialCD = DuringTournament() ? Config().WK_IN_CD : Config().IN_CD;
    adState.interstitialMaxCount = DuringTournament() ? Config().WK_IN_MaxCount : Config().IN_MaxCount;
}

// ---- Rewarded videos

bool AdManager::NormalVideoIsAvailable() {
    if (!Http::IsReachable()) return Refuse("reward video invalid - no net");
    if (!ADUtil::IsRewardVideoReady()) return Refuse("reward video invalid - ad not cached");
    // More than a query: on a new day this clears the video count, so that a limit checked
    // afterwards is today's.
    ResetRewardVideoTimes();
    return true;
}

int AdManager::VideoMaxCount() {
    return DuringTournament() ? Config().WK_RV_MaxCount : Config().RV_MaxCount;
}

bool AdManager::IsUnderVideoMaxCount() {
    int shown = DataManager::PlayerData().VideoShowTimes();
    // With a limit of 5, a count of 4 still allows a video and 5 does not.
    return shown < VideoMaxCount() || Refuse("reward video invalid - reach max count {}/{}", shown, VideoMaxCount());
}

bool AdManager::ShopVideoIsAvailable() {
    if (!Config().S_RV_IsShown) return Refuse("reward video invalid - shop video close");
    // Cool-downs are kept per placement, so a video started in a level does not hold back the
    // shop's.
    return IsUnderVideoMaxCount() && VideoLevelReached(Config().S_RV_BeginLevel) &&
           VideoCooledDown(REWARD_SHOP, Config().S_RV_CD);
}

bool AdManager::GameVideoIsAvailable_IgnoreCD() {
    if (!Config().GP_RV_IsShown) return Refuse("reward video invalid - game video close");
    // `NormalVideoIsAvailable` comes first because it resets the counter that
    // `IsUnderVideoMaxCount` reads.
    return NormalVideoIsAvailable() && IsUnderVideoMaxCount() && VideoLevelReached(Config().GP_RV_BeginLevel);
}

bool AdManager::GameVideoIsAvailable() {
    return GameVideoIsAvailable_IgnoreCD() && VideoCooledDown(REWARD_GAME, Config().GP_RV_CD);
}

bool AdManager::ShowRewardVideo(const std::string& location) {
    // A second request would overwrite `currentLocation`, by which the library's messages about
    // the running video are placed.
    if (adState.videoUnderWay) return Refuse("reward video invalid - already playing");
    if (!NormalVideoIsAvailable()) {
        UIManager::ShowMessage(Http::IsReachable() ? "Ad is loading..." : "Please check the network.");
        return false;
    }
    // Flag and location are set before the library is called, so a message that arrives during the
    // call already finds them. The true below means that the video was asked for, not that it was
    // watched.
    adState.videoUnderWay = true;
    LocationStartShow(location);
    ADUtil::ShowRewardVideo();
    CustomBVDSdk::AD_RewardVideo_Click(GetVideoEnterPathName(location));
    OperationPoint::WatchReward();
    return true;
}

bool AdManager::ShowShopRewardVideo() {
    // Counted before the check, so taps that find no video are reported too.
    ReportDataManager::RewardVideoButtonClick();
    return ShowVideoOrFail(REWARD_SHOP);
}

bool AdManager::ShowTilePropRewardVideo() {
    ReportDataManager::RewardVideoButtonClick();
    return ShowVideoOrFail(REWARD_TILE);
}

bool AdManager::ShowGameRewardVideo() {
    ReportDataManager::GameRewardVideoButtonClick();
    CustomBVDSdk::AD_RewardVideo_Click(GetVideoEnterPathName(REWARD_GAME));
    return ShowVideoOrFail(REWARD_GAME);
}

// The shop's video in the daily scene, opened from `Map`, becomes "daily_coin_video", and the
// game's in a main level "main_game_video". A placement left without a name falls back to its own
// text and the scene, so `REWARD_TILE` always starts with "tile_rewarded_video_".
std::string AdManager::GetVideoEnterPathName(const std::string& videoEventName) {
    const std::string& scene = Scenes::ActiveName();
    std::string mode;
    if (SceneNames::IsPlayScene(scene)) mode = "main";
    // Comes second so that the daily scene stays "daily" even if it counts as a play scene as
    // well.
    if (scene == SceneNames::kDaily) mode = "daily";

    std::string name;
    if (videoEventName == REWARD_DAILY || videoEventName == REWARD_Subworld) name = videoEventName;
    if (videoEventName == REWARD_SHOP) name = ShopVideoName(mode);
    if (videoEventName == REWARD_GAME && !mode.empty()) name = mode + "_game_video";
    if (videoEventName == REWARD_BEE && !mode.empty()) name = mode + "_bee";
    return name.empty() ? videoEventName + "_" + scene : name;
}

// ---- The banner

bool AdManager::IsBannerAvailable() {
    // Asks about the player only, not whether a banner has loaded; `ShowBanner` deals with that.
    if (AdsRemoved()) return Refuse("banner invalid - ad removed");
    return UnlockedLevel() >= Config().BANNER_BeginLevel ||
           Refuse("banner invalid - not reach level {}/{}", UnlockedLevel(), Config().BANNER_BeginLevel);
}

void AdManager::ShowBanner() {
    if (AdsRemoved()) return LoggerHelper::Log("ShowBanner - ad removed");
    // Noted before the ready check, or the early return would lose the wish for a banner that
    // loads later.
    adState.bannerWanted = true;
    if (!ADUtil::IsBannerReady()) return LoggerHelper::Log("ShowBanner - ad not ready");
    LoggerHelper::Log("ShowBanner - ad ready");
    ADUtil::ShowBanner();
}

void AdManager::HideBanner() {
    // Withdraws the wish too, so that a banner still loading is no longer wanted when it arrives.
    adState.bannerWanted = false;
    ADUtil::HideBanner();
}

}  // namespace pemmle
