/*
 * Gathers facts about the player, the place and the advert at the moment something happens, and
 * reports them as analytics events. Small helpers each return a group of parameters, which the
 * event functions join with + and pass to LogEvent. Purchases, level events and online time go to
 * BVDSdk instead, the first two as filled structs. Facts are read during the call, so each
 * function has to be called while the scene and the holdings are still those to report.
 */
#include "analytics/datasdk/custom_bvd_sdk.h"

#include <cmath>
#include <regex>

#include "analytics/datasdk/bvd_sdk.h"
#include "analytics/datasdk/game_analyze.h"
#include "analytics/player_facts.h"
#include "data/config/shop_rows.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "engine/scene/scenes.h"
#include "framework/utils/x_utils.h"
#include "monetization/ads/advertisement_data.h"
#include "monetization/ads/rep_ads_data.h"

namespace pemmle::CustomBVDSdk {
namespace {

using namespace PlayerFacts;
using GameAnalyze::LogEvent;

constexpr const char* kStoreChannel = "google";
constexpr const char* kAttributionSeenKey = "NSendAFjson";
constexpr int kCentsPerUnit = 100;

// The steps of the two funnels are reported by number.
enum class VideoStep { PanelShow, Click, Show, GetReward, Cancel, Failed };
// The position of an enumerator is the number sent, so a new step belongs at the end. The numbers
// are separate for each funnel: Cancel is 4 for videos and 2 here.
enum class InterstitialStep { Show, ShowSuccessful, Cancel, Failed };

// Works on its own copy and overwrites channel and isTest, whatever the caller put there. The
// callers here leave isTrial and isScalp false.
void SendPurchase(BVDSdk::Purchase purchase) {
    purchase.channel = kStoreChannel;
    purchase.isTest = !IsReleaseBuild();
    BVDSdk::logEventPurchase(purchase);
}

// The same number serves as levelid and userlevel. Fields not named here keep their defaults, so
// playtimes is 0 and the holdings are 0 unless the caller fills them.
BVDSdk::Level LevelEvent(std::string type, int level, std::string result) {
    const std::string id = std::to_string(level);
    return {.type = std::move(type),
            .levelid = id,
            .userlevel = id,
            .activityid = "0",
            .leveltype = "normal",
            .result = std::move(result),
            .usepropcont = 1};
}

// A player without a tag gets a userType with no value rather than an empty text.
EventParams Player() {
    const std::string tag = Tag();
    return {
        {"userid", UserId()}, {"version", Version()}, {"userType", tag.empty() ? std::nullopt : std::optional(tag)}};
}

EventParams Holdings() {
    const Hints hints = HintsLeft();
    return {
        {"leftcoin", Coins()}, {"lefthint1", hints.normal}, {"lefthint2", hints.specific}, {"lefthint3", hints.multi}};
}

EventParams ShopVisit() {
    return {{"ABtest", TestGroup()}, {"SceneName", SceneReportName()}, {"address", ShopAddress()}};
}

EventParams Viewer() {
    return Player() +
           EventParams{{"levelNum", LevelNum()}, {"installdays", DaysSinceInstall()}, {"onlinedays", LoginDays()}};
}

EventParams Network(const std::string& platform, const std::string& placementid) {
    return {{"platform", platform}, {"placementid", placementid}};
}

EventParam AdsVersion() {
    return {"AB_version", Read([] { return DataManager::AdsData().AB_Version; })};
}

EventParam Timestamp() {
    return {"ts", FormatTime(Time::LocalNow())};
}

// Reports one step of the video funnel. The panel step leaves out the coins and hints, which all
// later steps carry.
void SendStep(VideoStep step, const std::string& address, const EventParams& details = {}) {
    const EventParams where{{"step", static_cast<int>(step)}, {"sceneName", SceneReportName()}, {"adress", address}};
    const EventParams holdings = step == VideoStep::PanelShow ? EventParams{} : Holdings();
    const EventParams ending{{"adcount", VideosToday()}, Timestamp(), AdsVersion()};
    LogEvent("ad_rewardvideo", Viewer() + where + holdings + details + ending);
}

// The type of the step selects this overload and with it the event name, since the bare numbers
// overlap between the funnels. Here adcount is the number of interstitials displayed, not of
// videos, and the place goes under "address" where the video event uses "adress".
void SendStep(InterstitialStep step, const std::string& address, const EventParams& details = {}) {
    const int shown = Read([] { return DataManager::AdData().InterstitialAdDisplayCount(); });
    const EventParams where{{"step", static_cast<int>(step)}, {"sceneName", SceneReportName()}, {"adcount", shown}};
    const EventParams ending{Timestamp(), {"address", address}, AdsVersion()};
    LogEvent("ad_interstitial", Viewer() + where + details + ending);
}

}  // namespace

// Rounds to the nearest cent, with an exact half going down. In float, 4.99 times 100 comes out
// just below 499; the cast gives 498, the rest is above 0.5, and the result is 499. A price of
// 0.125 gives 12.5 and stays at 12.
int GetCentCount(float dollars) {
    const float cents = dollars * kCentsPerUnit;
    const int whole = static_cast<int>(cents);
    return cents - static_cast<float>(whole) > 0.5f ? whole + 1 : whole;
}

// Finds the first number in a price text, so a currency sign before it is passed over. "1.234" is
// read as 1234, "4,99" as 4 and 99 hundredths. The first digit of a grouped number cannot be 0, so
// "0.990" is a fraction and gives 99 cents. The two special spaces are alternatives outside the
// brackets because each takes several bytes in UTF-8, and a bracket matches a single char.
std::optional<int> LocalPriceInCents(std::string_view text) {
    // A mark before exactly three digits groups thousands; any other point or comma starts the fraction.
    static const std::regex kPrice("([1-9]\\d{0,2}(?:(?:[.,' ]|\u00a0|\u202f)\\d{3}(?!\\d))+|\\d+)(?:[.,](\\d+))?");
    std::cmatch match;
    if (!std::regex_search(text.data(), text.data() + text.size(), match, kPrice)) return std::nullopt;

    std::string whole = match[1];
    // Keeping digits alone removes every grouping mark, including each byte of the special spaces.
    std::erase_if(whole, [](char each) { return each < '0' || each > '9'; });
    // The exponent scales to cents within the text, avoiding a multiplication of an already
    // rounded value: "1.234,56" becomes "1234.560e2", which is 123456. The added 0 supplies a
    // digit after the point when there is no fraction, as in "1234.0e2".
    const auto cents = ParseNumber<double>(fmt::format("{}.{}0e2", whole, match[2].str()));
    // Checked before the cast, because casting a double that does not fit in an int is undefined.
    if (!cents || *cents > std::numeric_limits<int>::max()) return std::nullopt;
    // Rounds where a cast would cut off. With the default rounding mode a half goes to the even
    // number, so 12.5 gives 12 and 37.5 gives 38.
    return static_cast<int>(std::nearbyint(*cents));
}

void SendUserBuy(const std::string& productId, const IapProductConfig_Data& item) {
    const auto dollars =
        ParseNumber<float>(Read([&] { return DataManager::BusinessData().GetStringPrice(productId); }));
    const auto localCents = LocalPriceInCents(item.ProductLocalizedPrice);
    // Both prices must be readable; with either missing, the purchase is logged as an error and no
    // event is sent.
    if (!dollars || !localCents) return Log::Error("The purchase of {} has no readable price to report", productId);

    SendPurchase({.itemid = productId,
                  .itemName = item.LocalizedTitle,
                  .usdPrice = GetCentCount(*dollars),
                  .price = *localCents,
                  .currency = item.IsoCurrencyCode});
}

void SendUserBuyTile(const std::string& productId, const TileShopConfig_Data& item) {
    Log::Info("custombvdsdk senduserbuytile");
    // Tile packs are not among the shop's products, so only the row knows their price, which is in dollars.
    const int cents = GetCentCount(item.Price);
    // With USD as the currency, the local price and the dollar price are the same number.
    SendPurchase(
        {.itemid = productId, .itemName = item.GiftType, .usdPrice = cents, .price = cents, .currency = "USD"});
}

void LoginLevel(const std::string& sceneName) {
    const std::string levelType = LevelTypeOfScene(sceneName);
    // A scene without a level type is not a level, so nothing is reported for it.
    if (levelType.empty()) return;

    // The event's own leveltype stays "normal"; the type of the scene travels in the custom
    // parameters under the same key.
    BVDSdk::Level event = LevelEvent("levelin", CurrentLevel(), "normal");
    event.playtimes = static_cast<int>(XUtils::UTCDateTimeToTimeStamp(Time::UtcNow()));  // when it began, not how often
    BVDSdk::trackLevel(event, EventParams{{"leveltype", levelType}, {"usertype", TagOrUnknown()}});
}

void CompleteLevel(bool won, const LevelSummary& summary) {
    // A summary may carry its own level; the current LevelNum stands in only when it has none.
    const int level = summary.level ? *summary.level : LevelNum();
    const EventParams params = summary.Counters() + EventParams{{"usertype", TagOrUnknown()}};
    LoggerHelper::Log("Complete level content level num: {}-state {}-param: {}", level, won ? "True" : "False",
                      ParamsToJson(params));
    LoggerHelper::Contain([&] {
        // The parameters were already built above, so clearing the stored summary cannot empty the
        // counters that are sent. A level type may have no stored summary, hence the null check.
        if (auto* stored = LevelSummary::Stored(summary.levelType)) stored->SetValue("");
    });
    BVDSdk::trackLevel(LevelEvent("leveldone", level, won ? "true" : "false"), params);
}

void Getonlinetime() {
    // Passes on a snapshot: coins and hints that change later are not in it until this is called
    // again.
    BVDSdk::setOnlineTimeParams(EventParams{{"level", CurrentLevel()}} + Holdings());
}

void SendAFjson(const std::string& json) {
    // Sends nothing, but remembers that an attribution which can be read as parameters has
    // arrived. Once the flag is set, later texts are not even parsed, and unreadable text leaves
    // it unset for the next try.
    if (!UPlayerPrefs::GetBool(kAttributionSeenKey) && ParamsFromJson(json)) {
        UPlayerPrefs::SetBool(kAttributionSeenKey, true);
    }
}

void BusinessABTest(const EventParams& param) {
    BVDSdk::logCustomEvent("abtab", "ios_shopab1", param);
}

void ShopPopup() {
    LogEvent("shop_popup", Player() + ShopVisit());
}

void ShopClose(bool isBuy) {
    LogEvent("shop_close", Player() + EventParams{{"levelNum", LevelNum()}} + ShopVisit() +
                               EventParams{{"is_buy", isBuy ? "yes" : "no"}});
}

void DailySignPopup() {
    LogEvent("daily_sign_popup", Player() + EventParams{{"toplevel", FrontierLevel()}});
}

void DailySignClick(const std::array<int, 4>& reward) {
    constexpr std::array kNames{"coin", "hint1", "hint2", "hint3"};
    const char* best = "";
    for (std::size_t i = 0; i < reward.size(); ++i) {
        // The last positive entry wins, whatever the amounts: {50, 0, 1, 0} reports "hint2".
        // kNames must keep the order and length of the reward array.
        if (reward[i] > 0) best = kNames[i];
    }
    LogEvent("daily_sign_click", Player() + EventParams{{"toplevel", FrontierLevel()}, {"reward", best}});
}

void BuySuccess(const EventParams& param) {
    LogEvent("getprop", param);
}

void ConsumeCoinForHint(const std::string& hintname, int coin, int levelnum, std::string leveltype) {
    // This event has no level type for the tournament.
    const std::string ofScene = LevelTypeOfScene(Scenes::ActiveName());
    // A type given by the caller is kept, even "week"; the scene only fills in a missing one.
    if (leveltype.empty() && ofScene != "week") leveltype = ofScene;
    LogEvent("coinconsume", {{"levelnum", levelnum},
                             {"hintname", hintname},
                             {"coin", coin},
                             {"leveltype", leveltype},
                             {"usertype", TagOrUnknown()}});
}

void AD_RewardVideo_PanelShow(const std::string& address) {
    SendStep(VideoStep::PanelShow, address);
}

void AD_RewardVideo_Click(const std::string& address) {
    SendStep(VideoStep::Click, address);
}

void AD_RewardVideo_Show(const std::string& address, const std::string& platform, const std::string& placementid) {
    SendStep(VideoStep::Show, address, Network(platform, placementid));
}

void AD_RewardVideo_GetReward(const std::string& address, int getcoins) {
    SendStep(VideoStep::GetReward, address, {{"getcoin", getcoins}});
}

void AD_RewardVideo_Cancel(const std::string& address, int watchTime) {
    SendStep(VideoStep::Cancel, address, {{"watchTime", watchTime}});
}

void AD_RewardVideo_Failed(const std::string& address) {
    SendStep(VideoStep::Failed, address);
}

void AD_Interstitial_Show(const std::string& address, int secondsSinceLast, int levelsSinceLast) {
    // Despite the key names, the first value is seconds and the second a number of levels.
    SendStep(InterstitialStep::Show, address,
             {{"Interstitialtimes", secondsSinceLast}, {"InterstitialIntervals", levelsSinceLast}});
}

void AD_Interstitial_ShowSuccessful(const std::string& address, const std::string& platform,
                                    const std::string& placementid) {
    SendStep(InterstitialStep::ShowSuccessful, address, Network(platform, placementid));
}

void AD_Interstitial_Cancel(const std::string& address, const std::string& platform, const std::string& placementid) {
    SendStep(InterstitialStep::Cancel, address, Network(platform, placementid));
}

void AD_Interstitial_Failed(const std::string& address) {
    SendStep(InterstitialStep::Failed, address);
}

void AD_Banner_Show(const std::string& platform, const std::string& placementid) {
    // A banner has no funnel, so this event carries no step, scene or time.
    LogEvent("ad_banner",
             Viewer() + Network(platform, placementid) + EventParams{{"ABtest", TestGroup()}, AdsVersion()});
}

}  // namespace pemmle::CustomBVDSdk
