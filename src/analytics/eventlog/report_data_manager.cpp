// The events of single moments. The reports on the player as a whole are in profile_reports.cpp.
#include "analytics/eventlog/report_data_manager.h"

#include "analytics/datasdk/operation_point.h"
#include "analytics/eventlog/game_analytics.h"
#include "analytics/eventlog/report_data.h"
#include "analytics/eventlog/spare_reports.h"
#include "analytics/player_facts.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/links.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_records.h"
#include "engine/scene/scenes.h"
#include "framework/utils/x_utils.h"
#include "game/word/skill_data.h"
#include "online/fire_base_data.h"
#include "online/rep_gift_data.h"

namespace pemmle::ReportDataManager {
namespace {

using namespace PlayerFacts;
using GameAnalytics::fabricLogEvent;
using GameAnalytics::LogFirebaseAFEvent;
using GameAnalytics::LogPartEvent;

// Combo sends nothing below this: a combo of 1 is dropped and one of 2 is sent.
constexpr int kShortestCombo = 2;
// WordLevelWin compares with equality, so level 29 or 31 logs nothing extra. No flag is kept for
// it: a second call with level 30 logs the achievement again.
constexpr int kSocialAchievementLevel = 30;
// FirstNoCoin treats a balance below this as short of coins, so 49 qualifies and 50 does not.
constexpr int kFewCoins = 50;

void Send(const std::string& name, const EventParams& params = {}) {
    GameAnalytics::LogEventWithParameters(name, params);
}

/// Once per install.
void SendOnce(const std::string& name, const EventParams& params = {}) {
    // The check is given nothing but the event's name, so two different moments must not share one
    // name here. If the check throws, Read gives false and the event is dropped.
    if (Read([&] { return PlayerRecords::CanReportCurrentPoint(name); })) Send(name, params);
}

// By reference, because Take writes to the flag that it is given, and the next call must find it
// cleared.
ReportData& Flags() {
    return DataManager::ReportData();
}

int Bit(bool value) {
    return value ? 1 : 0;
}

// 1 when a Facebook user id is stored. An empty id gives 0, and so does a read that fails, because
// Read then yields false.
EventParam SocialLogin() {
    return {"FBLogin", Bit(Read([] { return !DataManager::FireBaseData().FbUserId().empty(); }))};
}

// The subtraction stands inside the read, so a failure is reported as 0; done outside, it would
// turn a failure into -1. An index of 7 is reported as 6.
EventParam SubWorld() {
    return {"abs_subworld", Read([] { return DataManager::LevelData().TotalSubWordIndex() - 1; })};
}

// These are two separate reads: if one fails, it is reported as 0 and the other keeps its real
// value.
EventParams Holdings() {
    return {{"remaincoins", Coins()}, {"remainhint", Read([] { return DataManager::SkillData().RemainAllHint(); })}};
}

EventParams Viewer() {
    return Holdings() +
           EventParams{{"adclass", Tag()}, {"installdays", Read(PlayerRecords::GetDays)}, {"onlinedays", LoginDays()}};
}

// The second parameter is a constant 0 and says nothing about the player. AdContext,
// ShopDialogClose and AllRewardedVideoComplete get both level parameters from here.
EventParams SceneLevel() {
    return {{"abslevel", Read(PlayerRecords::GetCurAbsClassicLevel)}, {"butterFlyabslevel", 0}};
}

EventParams AdContext() {
    return SceneLevel() + Viewer() + EventParams{{"groupid", TestGroup()}, {"scene", Scenes::ActiveName()}};
}

// The shop's source is read when the event is built, not when the video was requested, so
// `ShopDialog::Source` must still hold the right opener when one of these reporters is called.
EventParams ShopAdContext() {
    return AdContext() + EventParams{{"adaddress", ShopSource()}};
}

// Holds no level number besides abs_subworld. SubWorldRewardVideoButtonClick therefore adds
// abslevel itself; adding SceneLevel here would put that name into its event twice.
EventParams SubWorldContext() {
    return Viewer() + EventParams{SubWorld(), {"groupid", TestGroup()}};
}

// The completeness goes out as "percent" without scaling, so the caller must already pass it in
// the unit that the event is to show.
EventParams LevelProgress(int absLevel, int completeness, int wrongtimes) {
    return {{"absLevel", absLevel},
            {"leveltype", "normal"},
            {"multiple", BusinessData::HintRatio()},
            {"percent", completeness},
            {"wrongtimes", wrongtimes}};
}

// The caller chooses which level is meant. The plain hint button passes the highest unlocked
// level, the other hint reporters the one played or last selected: with 40 unlocked and 12 being
// replayed, they report 40 and 12.
EventParams HintContext(int absLevel, const HintReport& hint) {
    return LevelProgress(absLevel, hint.completeness, hint.wrongtimes) +
           EventParams{{"cost_type", hint.payType == HintPayType::FREE ? "free" : "normal"}};
}

// Sends the same parameters twice, under the hint's own name and under a name shared by the hints,
// which gives a total. GamePlayBtnHintConfirm sends the shared event alone, so calling it as well
// for the same use would count that use twice.
void SendHintUse(const std::string& name, const EventParams& params) {
    Send(name, params);
    Send("game_btn_hint_all", params);
}

EventParams OfferIds(const OfferReport& offer) {
    return {{"campaign", offer.campaign},
            {"storeId", offer.storeId},
            {"productId", offer.productId},
            {"offerId", offer.offerId}};
}

// A plain shop item goes through here too: its store, offer and remaining time then go out as the
// "-1" defaults of OfferReport, not as missing parameters.
EventParams ShopItem(const OfferReport& offer) {
    return OfferIds(offer) + EventParams{{"purchaseType", offer.purchaseType}, {"remainTime", offer.remainTime}};
}

// Both values come from one reading of the clock, so they describe the same instant even at the
// turn of an hour. The text is made from the UTC time, the hour from the local one: at 23:30 UTC,
// a player two hours ahead reports "23:30" and hour 1.
EventParams ReasonAndTime(const std::string& reason) {
    const UtcTime now = Time::UtcNow();
    return {{"reason", reason}, {"time", FormatTime(now, "MM-dd HH:mm")}, {"hour", PartsOf(AsLocal(now)).hour}};
}

// The three unlock checks share these parameter names, so the event's name alone tells which check
// found the difference.
EventParams StoredCopies(int first, int second) {
    return {{"unlock_cprefs", first}, {"unlock_uprefs", second}};
}

}  // namespace

// A reporter that only names an event and its parameters is one line, so that the catalogue reads as a table.
// clang-format off

// Start-up, the home screen and the app's life.
void Home_loaded_start() { SendOnce("Home_loaded_start"); }
void Home_loaded_end() { SendOnce("Home_loaded_end"); }
void Loadlevel1() { SendOnce("Loadlevel1"); }
void Backtogame() { Send("Backtogame"); }
void LocalNoticeClick() { Send("local_notice_click"); }
void InitLocalNotification() { Send("InitLocalNotification"); }
void LocalNoticeSend() { Send("local_notice_send"); }
void HomeGamePlay() { Send("main_btn_play", {{"adclass", Tag()}}); }
void DailySignGiftClaim() { Send("main_dailygift_click"); }
void PrivacyPolicyDialogAgree() { fabricLogEvent("PP_AGREE"); }
void PrivacyPolicyDialogPopup() { fabricLogEvent("PP_POPOUT"); }
void ADInit() { Send("quarninitadlib"); }
void IapFailInit() { Send("initialize_shop_failed"); }
void ClickSetting() { Send("pressSettingBtn_New", {{"type", SceneIndex()}}); }
void ClickSettingBottom(int type) { Send("pressHomeBtn_New", {{"type", type}}); }
void pressHowToPlay() { Send("pressHelpBtn_New", {{"type", SceneIndex()}}); }
void pressMapBtn() { Send("pressMapBtn_New", {{"type", SceneIndex()}}); }
void RateDialogOut() { Send("rate_popup", {{"user_type", Tag()}}); }
void PlayerClickRate() { Send("rate_click", {{"user_type", Tag()}}); }
void Ratepopup_close() { SendOnce("Ratepopup_close", {{"user_type", Tag()}}); }

// Word play and the flow of levels.
void PlaySceneSortButtonClick() { Send("gameplay_btn_sort", {{"absLevel", FrontierLevel()}}); }
void Level1pass_popup() { SendOnce("Level1pass_popup"); }
void SubWorldWinDialogShow() { Send("ad_subworld_popup", SubWorldContext()); }
void ReportDicBtnClick() { Send("dic_btn", {{"abslevel", FrontierLevel()}}); }

// Tutorials.
void Level1_spell1() { SendOnce("Level1_spell1"); }
void Level1_spell2() { SendOnce("Level1_spell2"); }
void Hint1_teach() { SendOnce("Hint1_teach"); }
void Hint2TeachChoose() { Send("Hint2_teach_choose"); }
void Hint2_teach_use() { SendOnce("Hint2_teach_use"); }
// The text that is sent is spelled differently from the function. It is also the name that
// SendOnce checks, so changing it would start a new event instead of continuing this one.
void Extraword_explain() { SendOnce("Extraword_expain"); }
void Load_level13() { SendOnce("Load_level13"); }
void Removeads_explain() { SendOnce("Removeads_explain"); }
void ButterflyGuideEvent(const std::string& eventName) { Send(eventName); }

// The daily challenge and the tournament.
void PlayerPlayDaily() { Send("playchallenge", {{"date", FormatTime(Time::LocalNow(), "dddd")}}); }
void pressDailyPlay(int type) { Send("pressDailyBtn_New", {{"type", type}}); }
void pressLevelDailyGuide(int type) { Send("pressLevelDailyGuide", {{"type", type}}); }
// Shares its event name with WeekRankBtnClick. The two are told apart by their parameters: this
// one has Rank, the other has Location.
void WeekRankRewardClaim(int rank) { Send("Tournament_btn_click", {{"Rank", rank}, {"Abslevel", FrontierLevel()}}); }
void WeekRankReset(const std::string& reason) { fabricLogEvent("test_weekrank_reset", ReasonAndTime(reason)); }
void WeekRankEnd(const std::string& reason) { fabricLogEvent("test_weekrank_end", ReasonAndTime(reason)); }
void WeekRankGetList(const std::string& path) { fabricLogEvent("test_weekrank_getlist", {{"path", path}}); }

// The shop. The services know the offer button's event by its trailing blank.
void PlaySceneShopButtonClick() { LogPartEvent("gameplay_btn_shop"); }
void ShopItemButtonClick(const OfferReport& offer) { LogPartEvent("shop_btn_click", ShopItem(offer)); }
void ShopSaleItemButtonClick(const OfferReport& offer) { LogPartEvent("shop_offer_btn_click ", ShopItem(offer)); }
void PromotionShopDialogPopup(const OfferReport& offer) { LogPartEvent("specialoffer_popup", OfferIds(offer)); }

// Rewarded videos.
void RewardVideoButtonClick() { Send("ad_addgem", ShopAdContext()); }
void GameRewardVideoButtonClick() { Send("ad_gameplay", AdContext()); }
void GameRewardVideoComplete() { Send("ad_gameplay_played", AdContext()); }
void RewardVideoPlaySuccess() { Send("ad_addgem_played", ShopAdContext()); }
void ShopRewardVideoDigClose() { Send("ad_addgem_close", ShopAdContext()); }
void WrongWordRewardVideoDlgPopup() { Send("ad_wrong_popup", AdContext()); }
void WrongWordRewardVideoDlgClose() { Send("ad_wrong_close", AdContext()); }
void LackCoinRewardVideoButtonClick() { Send("ad_lackcoin_gameplay", AdContext()); }
void BonusWordRewardVideoButtonClick() { Send("ad_extraword_gameplay", AdContext()); }

// Social login and synchronisation.
void FacebookLogin() { Send("fb_btn_login"); }
void FacebookLoginSuccess() { Send("fb_loginseccess"); }
// No flag is kept here, unlike for the first hint or level: a second call sends the event again,
// so the caller decides which login is the first.
void FirstFbLogin() { LogFirebaseAFEvent("gh_fb_first"); }
void FBFirstLoginCoin() { Send("FB_firstlogin_gift"); }
void SyncButtonClick() { Send("syncdata_button_click"); }
void UseLocalSyncData() { Send("Fb_progresss_local", {SocialLogin()}); }
void SyncDataError(const std::string& error) { Send("datasync_sync_error", {{"error", error}}); }
void UpdateDataError(const std::string& error) { Send("datasync_update_error", {{"error", error}}); }

// Checks of stored data, and failures. These are sent while models load, so they read none.
void UnlockWordError(int first, int second) { fabricLogEvent("unlockword_error", StoredCopies(first, second)); }
void UnlockSuWordError(int first, int second) { fabricLogEvent("unlocksubword_error", StoredCopies(first, second)); }
void UnlockLevelError(int first, int second) { fabricLogEvent("unlocklevel_error", StoredCopies(first, second)); }
void AnlyTag(const std::string& position) { Send("action_change_position", {{"pos", position}}); }
void PortOK(const std::string& progress) { Send("PostBIOk", {{"type", progress}}); }
void Exception(const std::string& position) { Send("PlayerException", {{"info", position}}); }
void ExceptionType(const std::string& position) { Send("PlayerExceptionType", {{"info", position}}); }

// clang-format on

void Loading_level() {
    // Only the daily scene is singled out. A tournament scene gives "week", which is not "daily",
    // and so is reported as "normal".
    const bool daily = LevelTypeOfScene(Scenes::ActiveName()) == "daily";
    Send("loading_level",
         {{"absLevel", FrontierLevel()}, {"leveltype", daily ? "daily" : "normal"}, {"adclass", Tag()}});
}

void Combo(int time) {
    if (time >= kShortestCombo) Send("combo", {{"abslevel", FrontierLevel()}, {"combo", time}});
}

void PlaySceneHintButtonClick(const HintReport& hint) {
    SendHintUse("gameplay_btn_hint", HintContext(FrontierLevel(), hint));
}

void GamePlayBtnHintSpecific(int completeness, int wrongtimes) {
    Send("gameplay_btn_hint_specific", LevelProgress(CurrentLevel(), completeness, wrongtimes));
}

void GamePlayBtnHint2Success(const HintReport& hint) {
    Send("gameplay_btn_hint2_success", HintContext(CurrentLevel(), hint));
}

void GamePlayBtnHintConfirm(const HintReport& hint) {
    Send("game_btn_hint_all", HintContext(CurrentLevel(), hint));
}

void GamePlayBtnHintMulti(const HintReport& hint, int letters, int cost) {
    SendHintUse("gameplay_btn_hint_multi",
                HintContext(CurrentLevel(), hint) + EventParams{{"multiLetter", letters}, {"cost", cost}});
}

void UseHint(int hint) {
    // This flag covers all hints together, so it is taken before the number is looked at; a number
    // without flags of its own can still send this event.
    if (ReportData::Take(Flags().IsReportFirstUseHint)) Send("firsthint");
    // The second flag is tried only when the first was already taken, so one use cannot spend
    // both. For hint 2, the first call sends gh_hint2_use1, the second gh_hint2_use2, and a third
    // sends nothing.
    if (Flags().IsReportFirstUseHintN.Take(hint)) {
        LogFirebaseAFEvent(fmt::format("gh_hint{}_use1", hint));
    } else if (Flags().IsReportSecondUseHint.Take(hint)) {
        LogFirebaseAFEvent(fmt::format("gh_hint{}_use2", hint));
    }
}

void BuyHint(int hint) {
    if (Flags().IsReportFirstBuyHint.Take(hint)) LogFirebaseAFEvent(fmt::format("gh_hint{}_coin", hint));
}

void FirstPlayLevel(int level) {
    // Take is false for a level without a flag, so no range check is needed: level 13 sends
    // gh_level13 once, level 14 never sends.
    if (Flags().IsReportFirstPlayLevel.Take(level)) LogFirebaseAFEvent(fmt::format("gh_level{}", level));
}

void FirstCompleteLevel(int level) {
    // Has its own, longer list of milestones: level 30 is reported here when completed, but not by
    // FirstPlayLevel.
    if (Flags().IsReportFirstCompleteLevel.Take(level)) Send(fmt::format("passlevel{}", level));
}

void FirstPromoteDialogShow() {
    if (ReportData::Take(Flags().IsReportFirstPromoteDialogShow)) LogFirebaseAFEvent("gh_offer_first");
}

void FirstPromoteDialogThenCompleteLevel() {
    // A flag that is still true means that the offer was never reported as shown, so this win does
    // not follow an offer. The flag is read without Take, because clearing it here would suppress
    // the later report of the first offer.
    if (Flags().IsReportFirstPromoteDialogShow()) return;
    if (ReportData::Take(Flags().IsReportFirstPromoteDialogThenCompleteLevel)) LogFirebaseAFEvent("gh_offer_first_win");
}

void WordLevelWin(int absLevel) {
    OperationPoint::PassLevel();
    Send("levelwin_popup", {{"abslevel", absLevel}, {"leveltype", "normal"}, {"adclass", Tag()}});
    if (absLevel == kSocialAchievementLevel) FBAppEvents::Log("fb_mobile_level_achieved", {{"fb_level", absLevel}});
}

void SubWorldWinDialogClickNext(bool adEnable) {
    Send("ad_subworld_next", SubWorldContext() + EventParams{{"rewarded_shown", Bit(adEnable)}});
}

void PlayerDailywin(int stars) {
    // "date" holds the time of day here, while playchallenge fills the same parameter with another
    // format, so the two cannot be compared directly.
    Send("challengewin", {{"date", FormatTime(Time::LocalNow(), "HH:mm")}, {"star", stars}});
}

void WeekRankBtnClick(const std::string& location) {
    Send("Tournament_btn_click", {{"Location", location}, {"Abslevel", FrontierLevel()}});
}

void ShopDialogOpenSuccess() {
    const EventParams visit{{"absLevel", FrontierLevel()}, {"usertype", Tag()}, {"source", ShopSource()}};
    LogPartEvent("shop_popup", visit + Holdings());
    FBAppEvents::Log("fb_mobile_content_view");
}

void FirstNoCoin() {
    // This test must come before Take, or a call made while the player still has hints or coins
    // would use up the flag. No hints and 49 coins pass; one hint, or 50 coins, returns. A failed
    // read counts as 0, that is, as having none.
    if (Read([] { return DataManager::SkillData().RemainAllHint(); }) > 0 || Coins() >= kFewCoins) return;
    if (ReportData::Take(Flags().IsReportFirstNoCoin)) Send("firstnocoin", {{"abslevel", FrontierLevel()}});
}

void ShopDialogClose(bool isAdMatchCondition, bool isAdCached) {
    const EventParams visit{{"usertype", Tag()},
                            {"video_watchstatus", Bit(isAdMatchCondition)},
                            {"video_fill", Bit(isAdCached)},
                            {"Source", ShopSource()}};
    // The parameter is "Source" here but "source" in shop_popup, so a query that joins the opening
    // and closing of the shop has to use both spellings.
    Send("shop_close", SceneLevel() + Holdings() + visit);
}

void PromotionShopItemButtonClick(const OfferReport& offer) {
    // Adds the remaining time by hand instead of using ShopItem, which would also send the
    // purchase type.
    LogPartEvent("specialoffer_btn_click", OfferIds(offer) + EventParams{{"remainTime", offer.remainTime}});
}

void ShopSuccessDialogPopup(const std::string& campaign, const std::string& productId) {
    LogPartEvent("iapsuccess_popup", {{"campaign", campaign}, {"productId", productId}});
}

void HandleGiftSuccess(const RepGiftData& data) {
    LogPartEvent(
        "rev_gift",
        {{"campaign", data.Belong}, {"storeid", data.StoreId}, {"giftid", data.GiftId}, {"purchasertype", data.Type}});
}

void AllRewardedVideoComplete(const std::string& type) {
    const EventParams video{{"scene", Scenes::ActiveName()}, {"adCount", VideosToday()}, {"address", type}};
    // Built from the smaller groups and not from AdContext, so this event has no groupid. The
    // count is the one stored at the time of the call.
    Send("video_complete", SceneLevel() + Viewer() + video);
}

void SubWorldRewardVideoButtonClick() {
    Send("ad_subworld_gameplay", SubWorldContext() + EventParams{{"abslevel", FrontierLevel()}});
}

void QuarnReceivedAndroidVideoChanged(bool available) {
    Send("quarn_onRewardedVideoAvailabilityChanged", {{"value", available}});
}

void UseCloudSyncData() {
    // Choosing the cloud copy sends two events, while UseLocalSyncData sends just its own
    // counterpart of the second.
    Send("Fb_use_progress");
    Send("Fb_progresss_cloud", {SocialLogin()});
}

void CurrencyError(int coin1, int coin2) {
    fabricLogEvent("currency_error", {{"coin_cprefs", coin1}, {"coin_uprefs", coin2}});
}

void PlayerCostMoneyErrorReport(float stored, float computed) {
    Send("PlayerCostMoneyErrorReport", {{"numb1", stored}, {"numb2", computed}});
}

bool ReportUACChannel(const std::string& campaignid) {
    // The id must equal a listed one exactly. If the list cannot be read, Read gives an empty one,
    // nothing matches and the answer is false. There is no once-only rule: a matching id is sent
    // again on each call.
    if (campaignid.empty() || std::ranges::count(Read(Const::UAC_CampaignID), campaignid) == 0) return false;
    Send("uac_users", {{"platform", "Android"}, {"appVersion", Version()}, {"compaignId", campaignid}});
    return true;
}

void PostUseException_new(const std::string& errortype, const std::string& errorlog) {
    // A failure in here is logged, and the log's hook would bring it straight back.
    static bool reporting = false;
    const auto colon = errortype.find(':');
    // The colon is tested first on purpose: the exchange sets the flag, and returning after that
    // for a text without a colon would leave it set and silence all later reports. When the flag
    // was already set, this is a nested call and it ends here.
    if (colon == std::string::npos || std::exchange(reporting, true)) return;

    // Contain keeps a throw from leaving this function, so the reset below is reached even when a
    // report fails.
    LoggerHelper::Contain([&] {
        // Cuts at the first colon, so "IOError: disk: full" is sent as "IOError". The warehouse
        // report below gets the whole text, message included.
        Exception(errortype.substr(0, colon));
        ExceptionType(XUtils::GetErrorTypeStr(errorlog));
        BQAnalyReport::PlayerException(errorlog, errortype);
    });
    // Cleared only after all three reports, because a failure logged by any of them must still
    // find it set.
    reporting = false;
}

}  // namespace pemmle::ReportDataManager
