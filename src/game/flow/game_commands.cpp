/*
 * Fills the table that ties game events to command classes, and then sends the first event through
 * it. Callers elsewhere dispatch an event through CommandBinder and need not know the class that
 * answers, as the reward dialog does with RubyFly and the home screen with DailySignGift. The
 * bindings must therefore be in place before such a caller runs.
 */
#include "game/flow/game_commands.h"

#include "analytics/tracking/purchase_report_commands.h"
#include "data/assets/preload_asset_command.h"
#include "data/config/ab_testing.h"
#include "events/daily/daily_sign_gift_command.h"
#include "events/tournament/week_rank_commands.h"
#include "game/flow/app_restart.h"
#include "game/flow/reset_per_day_command.h"
#include "game/word/game_level_data.h"
#include "game/word/load_bonus_command.h"
#include "game/word/ruby_fly_command.h"
#include "monetization/ads/req_ads_command.h"
#include "monetization/shop/sale_popup_command.h"
#include "monetization/store/purchase_commands.h"
#include "online/local_notification_command.h"
#include "online/protocol/request_commands.h"
#include "online/sync_commands.h"
#include "ui/dialogs/setting_sound_command.h"

namespace pemmle {

void InitGameCommand() {
    using CommandBinder::AddBinding;
    // Each event is bound once and to a class of its own, so the order of these lines carries no
    // meaning. A new event needs a line here before a dispatch of it can reach its command.
    AddBinding<AppRestartCommand>(GameEvent::AppRestart);
    AddBinding<ButtonClickSyncCommand>(GameEvent::RequestSync);
    AddBinding<FbLoginSyncCommand>(GameEvent::FbLoginSync);
    AddBinding<NormalSyncCommand>(GameEvent::NormalSync);
    AddBinding<UploadUserDataCommand>(GameEvent::UploadUserData);
    // Purchases have a separate event for each of these commands, so dispatching one does not run
    // the others. CurrencyIapEvent, further down, belongs to the same family.
    AddBinding<CustomIapCommand>(GameEvent::CustomIapEvent);
    AddBinding<FacebookIapCommand>(GameEvent::FacebookIapEvent);
    AddBinding<FirebaseIapCommand>(GameEvent::FirebaseIapEvent);
    AddBinding<AppsflyerIapCommand>(GameEvent::AppsflyerIapEvent);
    AddBinding<FabricIapCommand>(GameEvent::FabricIapEvent);
    AddBinding<FlurryIapCommand>(GameEvent::FlurryIapEvent);
    AddBinding<AnalysisIapCommand>(GameEvent::AnalysisIapEvent);
    AddBinding<BVDIapCommand>(GameEvent::BVDIapEvent);
    AddBinding<ReqGiftCommand>(GameEvent::RequestGift);
    AddBinding<ReqAdsCommand>(GameEvent::RequestAds);
    AddBinding<SalePopupCommand>(GameEvent::SalePopup);
    AddBinding<LoadLevelCommand>(GameEvent::LoadLevel);
    AddBinding<LoadBonusCommand>(GameEvent::LoadBonus);
    // Dispatched with a RubyFlyData, which says what kind of flight it is and which object it
    // starts from.
    AddBinding<RubyFlyCommand>(GameEvent::RubyFly);
    AddBinding<ResetPerDayCommand>(GameEvent::ResetPerDay);
    AddBinding<CurrencyIapCommand>(GameEvent::CurrencyIapEvent);
    AddBinding<LocalNotificationCommand>(GameEvent::LocalNotification);
    AddBinding<PreloadAssetCommand>(GameEvent::PreloadAsset);
    AddBinding<DailySignGiftCommand>(GameEvent::DailySignGift);
    AddBinding<SettingSoundCommand>(GameEvent::SettingSound);
    AddBinding<ABTestingCommand>(GameEvent::ABTesting);
    AddBinding<ActivityConfigCommand>(GameEvent::ActivityConfig);
    AddBinding<WeekRankUploadCommand>(GameEvent::WeekRankUpload);
    AddBinding<WeekRankGetListCommand>(GameEvent::WeekRankGetList);
    AddBinding<AppLoginCommand>(GameEvent::Login);

    // Has to follow the binding of ABTesting above. Standing after all of them, it also lets the
    // command dispatch any other event bound here.
    CommandBinder::DispatchBinding(GameEvent::ABTesting);
}

}  // namespace pemmle
