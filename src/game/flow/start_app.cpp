// The boot component: it starts the game's services in order, then drives them until a restart destroys it.
#include <algorithm>

#include "analytics/datasdk/bvd_sdk.h"
#include "analytics/tracking/appsflyer_sdk.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/assets/pre_load_manager.h"
#include "data/models/data_manager.h"
#include "data/storage/record.h"
#include "debug/debug_overlay.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "events/activity/activity_manager.h"
#include "events/rank/insight_rank_mgr.h"
#include "events/seasons/season_data_manager.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/commands/command_binder.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "game/flow/app_restart.h"
#include "game/flow/game_commands.h"
#include "game/flow/hot_fix_mgr.h"
#include "game/tile/flow/tile_online_config.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/rep_ads_data.h"
#include "online/data_sync_manager.h"
#include "online/resource_updater.h"
#include "online/sdk_manager.h"
#include "ui/windows/ui_keys.h"

namespace pemmle {

namespace {

/// After so long in the background, coming back counts as a new visit.
constexpr std::chrono::minutes kNewVisitAfter{5};
// Startapp looks at `preloadFinish` in steps of this many seconds: a preload that ends 0.2 s after
// a look is noticed 0.8 s later.
constexpr float kPreloadCheckInterval = 1;

// Dispatched once each, in this order, by OnEngineStarted.
constexpr GameEvent kStartUpEvents[] = {
    GameEvent::Login,     GameEvent::RequestGift, GameEvent::RequestAds,   GameEvent::ResetPerDay,
    GameEvent::LoadLevel, GameEvent::LoadBonus,   GameEvent::PreloadAsset, GameEvent::SettingSound,
};

}  // namespace

// Start-up runs along two strands that OnStart sets off together. The preload only raises
// `preloadFinish`; the other goes from the hot fix through the tile config and GameInit to
// OnEngineStarted, each step being the callback of the one before. They meet in Startapp, which
// waits for the flag before it announces that the data is ready.
class StartApp : public Component {
protected:
    void OnCreate() override { BVDSdk::init(); }

    void OnStart() override {
        PreLoadManager::PreLoadGameObject(FrameWorkConst::PreloadGameObject, {UIKeys::BlockDialog},
                                          {this, [this] { preloadFinish = true; }});
        StartRoutine(HotFixMgr::Init({this, &StartApp::FetchTileConfig}));
    }

    void Update() override {
        AppEngine::Update();
        ActivityManager::Instance().OnTimer();
    }

public:
    // Update drives both the engine and the activities, so the component can be still only as long
    // as both are: 3 and 0.5 give 0.5.
    double StillFor() const override { return std::min(AppEngine::StillFor(), ActivityManager::Instance().StillFor()); }

protected:
    void OnPause(bool paused) override {
        // Until OnEngineStarted has run to its end a pause is dropped whole: no time is noted and
        // the engine is not told.
        if (!m_AppInitSuccess) return;
        if (paused) {
            enterBgTick = Time::UtcNow();
        } else if (Time::UtcNow() - enterBgTick >= kNewVisitAfter) {
            // An absence of exactly five minutes already counts, one of 4:59 does not. The engine
            // hears of the return in either case, after this report.
            BQAnalyReport::PostUserActiveNEW();
        }
        AppEngine::ApplicationPause(paused);
    }

    void OnFocus(bool focused) override {
        if (!m_AppInitSuccess) return;
        if (!focused) {
            hideTime = Time::Real();
            return;
        }
        const RepAdsData& ads = DataManager::AdsData();
        // The ad needs both the switch and an absence strictly longer than the interval; an
        // absence equal to it shows nothing.
        if (ads.IN_BackGame_IsShown && Time::Real() - hideTime > ads.IN_BackGame_Interval) {
            AppEngine::SAdManager->ShowInterstitial(InterstitialCallPlace::OnFocus);
        }
    }

private:
    void FetchTileConfig() { TileOnlineConfig::Instance().DownloadOnlineFile({this, &StartApp::GameInit}); }

    void GameInit() {
        DebugOverlay::Init();
        AppEngine::Init(Object(), {this, &StartApp::OnEngineStarted});
        InitGameCommand();
        Scenes::KeepAcrossScenes(Object());
    }

    void OnEngineStarted() {
        ActivityManager::Instance().Init();
        BVDSdk::setOnAttributeListener(&AppsflyerSDK::onAttributionChanged);
        // Startapp is not awaited: the events below go out without waiting for it to finish, so
        // their handlers cannot count on the SDK or the preload being done.
        StartRoutine(Startapp());
        for (GameEvent event : kStartUpEvents) CommandBinder::DispatchBinding(event);
        // Set after the start-up events, and from here on OnPause and OnFocus act.
        m_AppInitSuccess = true;
        BQAnalyReport::UserPool();
        BQAnalyReport::UserActive();
        BQAnalyReport::PostUserActiveNEW();
    }

    Routine Startapp() {
        DataSyncManager::Init();
        WeekendRankManager::Init();
        InsightRankMgr::Init();
        SeasonDataManager::UpdateConfig();
        co_await AppSDK::Init();
        Record::Init();
        // Keeps the data folder's bundles at the server's version. Nothing waits for it.
        ResourceUpdater::CheckUpdate({this, &StartApp::OnBundlesChecked});
        while (!preloadFinish) co_await Seconds(kPreloadCheckInterval);
        // Reached only when AppSDK::Init has completed and the preload has called back. If the
        // preload was quicker than the SDK, the loop above does not wait at all.
        EventDispatcher::TriggerEvent(GlobalEvents::DataManagerInitFinish);
    }

    void OnBundlesChecked() { Log::Info("The bundles are checked"); }

    bool m_AppInitSuccess = false;
    bool preloadFinish = false;
    UtcTime enterBgTick = Time::UtcNow();
    double hideTime = 0;
};
PEMMLE_COMPONENT(StartApp);

}  // namespace pemmle
