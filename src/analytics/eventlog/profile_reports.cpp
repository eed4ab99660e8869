// The reports that describe the player as a whole: at every start, at the first purchase and at every purchase.
#include "analytics/eventlog/game_analytics.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/player_facts.h"
#include "data/config/shop_rows.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "data/models/player_records.h"
#include "data/models/process_data.h"
#include "engine/core/random.h"
#include "monetization/ads/advertisement_data.h"

namespace pemmle::ReportDataManager {
namespace {

using namespace PlayerFacts;
using GameAnalytics::LogEvent;
using GameAnalytics::LogEventWithParameters;

// The two values of IapType that mark a purchase as a gift offer. ShopItemPurchaserSuccess adds
// the offer's details for these alone.
constexpr int kNoviceGift = 1;
constexpr int kSaleGift = 2;
constexpr int kReportedInstallDays = 5;

// The product id with the app's name taken out, used as the purchase type in these reports.
std::string PurchaseType(const IapProductConfig_Data& item) {
    return ReplaceAll(item.ProductID, Const::AppName, "");
}

/// The product is granted before it is reported, so its coins are taken off again.
EventParams Purchase(const IapProductConfig_Data& item) {
    // With 500 coins in hand after buying a pack of 200, "remaincoins" is 300. Called before the
    // grant, it would come out too low by the size of the pack.
    return {{"iapType", PurchaseType(item)},
            {"DayNumber", DaysSinceInstall()},
            {"remaincoins", Coins() - item.ProductCoins}};
}

EventParam PayInterval() {
    return {"pay_interval_day", DataManager::BusinessData().PlayerDistanceInTwoPay()};
}

EventParam LoginStreak() {
    return {"login_continue_day", PlayerInfoUtils::GetLoginContinueDay()};
}

EventParam LevelsPerDay() {
    const int days = PlayerInfoUtils::GetLoginDays();
    // A player with no login days yet gets 0 instead of a division by zero.
    return {"passlevel_day_average", days == 0 ? 0 : PlayerInfoUtils::GetPassLevelDay() / days};
}

EventParams WayToFirstPurchase(const std::string& iaptype) {
    // Read once and sent under two keys, so "openshop_num" and "shop_iap_btn" agree within an
    // event.
    const int shopOpens = DataManager::PlayerData().OpenShopTimes();
    return {{"firstpay_day", PlayerRecords::GetDays()},
            PayInterval(),
            {"abslevel", FrontierLevel()},
            {"openshop_num", shopOpens},
            {"IAPTYPE", iaptype},
            {"shop_iap_btn", shopOpens}};
}

EventParams PlayHabits() {
    const PlayerData& player = DataManager::PlayerData();
    // The format has no hour of its own, so installs on the same day share one value. The login
    // streak goes out twice, as "login_continue_day" and as "keeplogingamedays".
    EventParams habits{{"install_date", FormatTime(player.InstallAppTime(), "yyyy-MM-dd-00")},
                       LoginStreak(),
                       LevelsPerDay(),
                       {"keeplogingamedays", PlayerInfoUtils::GetLoginContinueDay()},
                       {"keeplogingamedays_max", PlayerInfoUtils::keeplogingamedays_max()},
                       {"opengametimes", player.PlayerOpenGameTimes()},
                       {"abslevel", FrontierLevel()},
                       {"usehint_avg", PlayerInfoUtils::usehint_avg()},
                       {"retrytimes_avg", PlayerInfoUtils::retry_timers_aug()}};
    // Days are counted from 1, which gives the keys "passlevel_day1" to "passlevel_day5".
    for (int day = 1; day <= kReportedInstallDays; ++day) {
        habits.emplace_back(fmt::format("passlevel_day{}", day), PlayerInfoUtils::Get1stWeekPassLevel(day));
    }
    return habits;
}

/// Sends `errorEvent` instead when the parameters cannot be gathered.
template <class Gather>
void SendOrAdmit(const std::string& name, const std::string& errorEvent, Gather gather) {
    // The parameters arrive as a function so that they are gathered inside this try. A finished
    // list would have been built by the caller, where an error would escape before the substitute
    // event could be sent.
    try {
        LogEventWithParameters(name, gather());
    } catch (const std::exception& error) {
        LogEvent(errorEvent);
        LoggerHelper::Error("free_change_pay Error {}", ExceptionText(error));
    }
}

void PlayerFreeTransShoped(const std::string& iaptype) {
    // The two events are guarded separately, so failing to gather the first still lets the second
    // go out.
    SendOrAdmit("free_change_pay_1", "free_change_pay1_error", [&] {
        return WayToFirstPurchase(iaptype) +
               EventParams{{"newlogin_int_date", PlayerInfoUtils::GetLoginDistanceTime()}};
    });
    SendOrAdmit("free_change_pay_2", "free_change_pay2_error", PlayHabits);
}

// Has no guard of its own while it gathers values, so FirstPaySuccess wraps the call.
void PlayerChangePay(const std::string& iaptype) {
    const EventParams habits{LoginStreak(), LevelsPerDay(), {"ad_shop", DataManager::AdData().VideoTotalShowTimes()}};
    LogEventWithParameters("free_change_pay", WayToFirstPurchase(iaptype) + habits);
}

}  // namespace

void PlayerLogin() {
    LoggerHelper::Contain([] {
        // Read once, so that the stored figure, "Max_Pay" and the choice of the last event's name
        // rest on the same amount.
        const float spent = DataManager::BusinessData().PlayerCostMoney();
        DataManager::ProcessData().BuyiapCostMax_Login = fmt::to_string(spent);

        // "random_ab" is drawn anew at each call and not stored here, so a player can be "A" at
        // one start and "B" at the next.
        GameAnalytics::LogPartEvent("user_active", {{"abslevel", FrontierLevel()},
                                                    {"usergroup", DataManager::PlayerData().IsBuy() ? "true" : "false"},
                                                    {"adclass", Tag()},
                                                    {"hint_multiple", BusinessData::HintRatio()},
                                                    {"random_ab", Random::Range(0, 2) == 0 ? "A" : "B"}});
        LogEventWithParameters("Max_Pay", {{"value", spent}, {"maxpay", spent}});
        // PlayerRecords decides whether this event may still go out.
        if (PlayerRecords::CanReportCurrentPoint("Firstopen")) LogEvent("Firstopen");
        // Payers and others get the same parameters under different names: a total of 4.99 sends
        // "player_shoped", and 0 sends "player_not_shoped". An error earlier in this block skips
        // this event as well.
        LogEventWithParameters(spent > 0 ? "player_shoped" : "player_not_shoped",
                               {{"abslevel", FrontierLevel()},
                                {"remaincoins", Coins()},
                                PayInterval(),
                                {"Login_interval_day", PlayerInfoUtils::GetLoginDistanceTime()},
                                LoginStreak(),
                                {"lastday_passlevel", PlayerInfoUtils::GetNearLoginUnlockLevels()}});
    });
}

void FirstPaySuccess(const IapProductConfig_Data& item) {
    // Call this after the product is granted, since Purchase takes its coins off the balance.
    // "FirstPayItem" goes first, then the two numbered "free_change_pay" events, then the plain
    // one.
    LogEventWithParameters("FirstPayItem",
                           Purchase(item) + EventParams{{"abslevel", FrontierLevel()}, {"purchaseType", item.IapType}});
    PlayerFreeTransShoped(PurchaseType(item));
    LoggerHelper::Contain([&] { PlayerChangePay(PurchaseType(item)); });
}

void ShopItemPurchaserSuccess(const IapProductConfig_Data& item) {
    LoggerHelper::Contain([&] {
        // Only the two gift types carry an offer. With GiftId 7 and Time 600, type 1 sends 7 and
        // 600, while type 3 sends -1 for both, whatever gift is cached.
        const bool isOffer = item.IapType == kNoviceGift || item.IapType == kSaleGift;
        const CacheGift& offer = DataManager::CacheGiftData();
        // The level's key is "absLevel" here, with a capital L, unlike "abslevel" in the other
        // reports. A player in ad group 2 is sent as "Group2".
        const EventParams buyer{{"absLevel", FrontierLevel()},
                                {"adclass", Tag()},
                                {"pay_group", fmt::format("Group{}", PlayerRecords::GetPlayerADGroup())},
                                {"maxpay", DataManager::BusinessData().PlayerCostMoney()},
                                {"purchasetype", item.IapType},
                                {"offerId", isOffer ? offer.GiftId : -1},
                                {"remainTime", isOffer ? offer.Time : -1}};
        LogEventWithParameters("buyiap", Purchase(item) + buyer);
    });
}

void FBLogPurchase(const std::string& purchaseAmount, const std::string& currency) {
    // Goes out as a purchase, not as a named event, so it carries no parameters and no mask.
    GameAnalytics::FbLogPurchase(purchaseAmount, currency);
}

}  // namespace pemmle::ReportDataManager
