/*
 * Turns the tracking sheet's rows into a list of events and sends those whose condition is met as
 * the game's own events arrive. StartTrack first settles the install time and the user tag,
 * because LoadRow filters rows by the tag and IsWithinLimit measures from the time. The prop and
 * ad handlers read a stored record, add to it, compare the result with the targets and save it
 * again. Progress therefore survives a restart, while the list of events is rebuilt at every
 * start.
 */
#include "analytics/tracking/user_track_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "analytics/eventlog/game_analytics.h"
#include "analytics/player_facts.h"
#include "analytics/tracking/user_events.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "framework/events/global_events.h"
#include "framework/utils/x_utils.h"
#include "monetization/store/currency_data.h"
#include "monetization/store/purchase_data.h"

namespace pemmle {
namespace {

using enum CommonOutputEventType;

constexpr const char* kInstallTickKey = "UTPrefKey_Install_App_Local_Tick";
constexpr const char* kUserTagKey = "UTPreKey_UserTag";
constexpr const char* kAdViewEvent = "ads_adview_7d";

constexpr int kCoin = 10000, kHint1 = 10001, kHint2 = 10002, kHint3 = 10003;
constexpr int kInterstitial = 0, kRewardedVideo = 1;

constexpr float kViewsPerEcpm = 1000;
// Beyond these, the ad library's figure is taken to be wrong.
constexpr float kImplausibleEcpm = 1000;
constexpr int kMostStepsAtOnce = 1000;

// A stored 0 means that no time has been taken yet. Later starts keep the first value, from which
// the hour limits run.
std::int64_t InstallTick() {
    if (UPlayerPrefs::GetLong(kInstallTickKey) == 0) UPlayerPrefs::SetLong(kInstallTickKey, TrackingSeconds());
    return UPlayerPrefs::GetLong(kInstallTickKey);
}

/// The version that the player began with, without its points; 0 for one who had progress before tracking began.
int UserTag() {
    // Written while the player is still on the first level and has no tag, so an app update
    // doesn't change it. Version 1.2.3 is stored as 123.
    if (DataManager::LevelData().IsFirstUnlockedLevel() && !UPlayerPrefs::HasKey(kUserTagKey)) {
        UPlayerPrefs::SetInt(kUserTagKey, XUtils::TryParseInt(ReplaceAll(PlayerFacts::Version(), ".", "")));
    }
    return UPlayerPrefs::GetInt(kUserTagKey);
}

/// The event log's mask for switches such as "1&0&1".
int ConvertPlatform(std::string_view switches) {
    // The position of a switch picks the service, so "1&0&1" selects Firebase and Facebook.
    // Missing switches count as off and surplus ones are ignored.
    constexpr std::array kServices{GameAnalytics::P_Firebase, GameAnalytics::P_Appsflyer, GameAnalytics::P_Facebook};
    const std::vector<int> on = XUtils::TryParseListInt(switches, '&');
    int mask = 0;
    for (std::size_t i = 0; i < std::min(on.size(), kServices.size()); ++i) {
        if (on[i] > 0) mask |= kServices[i];
    }
    return mask;
}

int* CounterOf(UsePropEvent& record, int propId) {
    switch (propId) {
        case kCoin: return &record.paidPropCoinTotal;
        case kHint1: return &record.useHint1Times;
        case kHint2: return &record.useHint2Times;
        case kHint3: return &record.useHint3Times;
        // A prop with no counter sends no event, but OnUseProp still counts it as a paid or free
        // use.
        default: return nullptr;
    }
}

/// Adds a view to the sum for steps of `target`, and takes out the steps that are complete.
int TakeEcpmSteps(AdEcpmEvent& record, float target, float ecpm) {
    auto& all = record.ecpmProgresses;
    // Comparing floats for equality works here because the targets come from whole numbers in the
    // sheet.
    auto progress = std::ranges::find(all, target, &EcpmProgress::target);
    if (progress == all.end()) progress = all.insert(all.end(), {.target = target});

    // With a target of 20 and 15 already summed, a view of 30 makes 45: two steps are taken and 5
    // remain for the next view.
    progress->cur += ecpm;
    // The check on the target prevents a division by zero.
    const float steps = target > 0 ? std::trunc(progress->cur / target) : 0;
    if (steps < 1) return 0;
    progress->cur = std::fmod(progress->cur, target);
    // A remainder below the target plus a view below 1000 can't exceed 1000 steps, as the smallest
    // positive target is 1. More means that the stored sum was wrong; it has been reduced already,
    // so the excess is dropped for good.
    return steps > kMostStepsAtOnce ? 0 : static_cast<int>(steps);
}

}  // namespace

void UserTrackManager::StartTrack() {
    // Keeps a repeated start from doubling the listeners or finding every row's name already
    // taken.
    Shut();
    LoggerHelper::Contain([this] {
        installTick = InstallTick();
        const int userTag = UserTag();
        RegisterEvents();
        for (const auto& row : Sheets::kUserTrack->dataList) LoadRow(row, userTag);
    });
}

void UserTrackManager::Shut() {
    events.clear();
    // The listeners end with their owner, so neither the dispatcher nor the currency data has to
    // be reached here.
    listening.reset();
}

void UserTrackManager::RegisterEvents() {
    using namespace GlobalEvents;
    using EventDispatcher::AddEventListener;

    listening = std::make_unique<Listening>();
    const Tracked* owner = listening.get();
    AddEventListener(Watched_Ad, {owner, [this](int /*adType*/, float ecpm) { OnWatchAdEcpm(ecpm); }});
    AddEventListener(Watched_Ad_Times, {owner, std::bind_front(&UserTrackManager::OnFinishWatchAd, this)});
    AddEventListener(GECompleteNewLevel, {owner, std::bind_front(&UserTrackManager::OnFinishedLevel, this)});
    AddEventListener(GEFirstEnterNewLevel, {owner, std::bind_front(&UserTrackManager::OnFirstEnterLevel, this)});
    AddEventListener(GEUseProp, {owner, std::bind_front(&UserTrackManager::OnUseProp, this)});
    AddEventListener(BuyBuyProduct, {owner, std::bind_front(&UserTrackManager::OnBuy, this)});
    // Spent coins are passed on as a prop of their own, whose count is the amount, so one handler
    // serves coins and hints.
    DataManager::CurrencyData().OnDeBalanced.Add(
        {owner, [this](int coins) { OnUseProp({.propId = kCoin, .count = coins}); }});
}

void UserTrackManager::LoadRow(const UserTrackConfig_Data& row, int userTag) {
    const int platforms = ConvertPlatform(row.AndPlatform);
    // A row with tag 120 applies to players who began with 1.2.0, or with a version whose number
    // is higher. A player with tag 0 gets only rows that ask for 0 or less. A row with no service
    // switched on has nowhere to go.
    if (row.AndUserTag > userTag || platforms == 0) return;
    // The first row of a name wins. AdsAdsview7d looks its row up by name and relies on there
    // being one.
    if (std::ranges::find(events, row.EventName, &OutputEvent::name) != events.end()) {
        return Log::Error("ReportDataManager ParseConfig: {} is a repeated eventName", row.EventName);
    }

    Log::Info("PreProcessEvent: {}", row.EventName);
    const auto type = static_cast<CommonOutputEventType>(row.EventType);
    events.push_back({.name = row.EventName,
                      .type = type,
                      .target = row.TargetValue,
                      .subject = type == UsePropCount || type == WatchAdTimes ? XUtils::TryParseInt(row.Property) : 0,
                      .product = row.Property,
                      .limitHours = row.LimitTime.empty() ? 0 : XUtils::TryParseInt(row.LimitTime),
                      .platforms = platforms});
}

bool UserTrackManager::IsWithinLimit(const OutputEvent& event) const {
    // Zero or less means no limit. With a limit of 24 hours, an event passes at 86399 seconds
    // after the install time and no longer at 86400.
    return event.limitHours <= 0 ||
           std::chrono::seconds(TrackingSeconds() - installTick) < std::chrono::hours(event.limitHours);
}

template <class Condition>
void UserTrackManager::SendEach(CommonOutputEventType type, Condition condition) const {
    for (const OutputEvent& event : events) {
        if (event.type == type && condition(event))
            GameAnalytics::LogEventWithPlatforms(event.name, {}, event.platforms);
    }
}

void UserTrackManager::OnFirstEnterLevel(GameMode mode, int level) {
    if (mode != GameMode::Classic) return;
    SendEach(FirstEnterLevel, [&](const OutputEvent& event) { return event.target == level; });
}

void UserTrackManager::OnFinishedLevel(GameMode mode, int level) {
    if (mode != GameMode::Classic) return;
    SendEach(FirstFinishLevel, [&](const OutputEvent& event) { return event.target == level && IsWithinLimit(event); });
}

void UserTrackManager::OnUseProp(const UsePropInfo& info) {
    auto record = GetUserEventData<UsePropEvent>();
    if (int* counter = CounterOf(record, info.propId)) {
        const int before = *counter;
        *counter += info.propId == kCoin ? info.count : 1;
        SendEach(UsePropCount, [&](const OutputEvent& event) {
            // Coins can jump past a target, so equality wouldn't do: going from 40 to 70 fires
            // targets 50 and 70, but not 40, which was reached earlier.
            const bool crossed = before < event.target && event.target <= *counter;
            return event.subject == info.propId && crossed && IsWithinLimit(event);
        });
    }
    // Coins are left out because they are the payment, not a prop that was used.
    if (info.propId != kCoin) ++(info.spendCoin > 0 ? record.usePaidPropTimes : record.useFreePropTimes);
    SaveUserEventData(record);
}

void UserTrackManager::OnFinishWatchAd(int adType) {
    auto record = GetUserEventData<WatchADEvent>();
    // Views are counted only while some row tracks this type of ad, so a target counts from the
    // time such a row applies.
    const bool tracked = std::ranges::any_of(
        events, [&](const OutputEvent& event) { return event.type == WatchAdTimes && event.subject == adType; });
    if (tracked && (adType == kRewardedVideo || adType == kInterstitial)) {
        // The count grows by one at a time, so comparing for equality fires each target once.
        const int views = ++(adType == kRewardedVideo ? record.watchRewardAdTimes : record.watchInterAdTimes);
        SendEach(WatchAdTimes,
                 [&](const OutputEvent& event) { return event.subject == adType && event.target == views; });
    }
    SaveUserEventData(record);
}

void UserTrackManager::OnWatchAdEcpm(float ecpm) {
    // NaN would pass the comparison alone, and once added it would spoil the stored sum for good.
    if (!std::isfinite(ecpm) || ecpm >= kImplausibleEcpm) return;
    AdsAdsview7d(ecpm);

    auto record = GetUserEventData<AdEcpmEvent>();
    std::map<int, int> stepsByTarget;  // rows with one target share one sum
    for (const OutputEvent& event : events) {
        if (event.type != AD_ECPM) continue;
        const auto target = static_cast<float>(event.target);
        auto [steps, isNew] = stepsByTarget.try_emplace(event.target);
        // Adding the view for every row would count it twice where two rows have the same target;
        // the second row reuses the steps found for the first.
        if (isNew) steps->second = TakeEcpmSteps(record, target, ecpm);

        // eCPM is income per thousand views, so a step of 20 is worth 0.02 dollars.
        const Json income{{"value", target / kViewsPerEcpm}, {"currency", "USD"}};
        for (int i = 0; i < steps->second; ++i) {
            GameAnalytics::LogEventWithPlatform(event.name, DumpJson(income), event.platforms);
        }
    }
    SaveUserEventData(record);
}

void UserTrackManager::AdsAdsview7d(float ecpm) const {
    const auto event = std::ranges::find(events, kAdViewEvent, &OutputEvent::name);
    if (event == events.end() || !IsWithinLimit(*event)) return;
    // This is the income of the single view, not of a step: an eCPM of 5 gives 0.005. The doubled
    // braces are how fmt writes literal ones.
    const std::string income = fmt::format(R"({{"af_revenue":{},"af_currency":"USD"}})", ecpm / kViewsPerEcpm);
    GameAnalytics::LogEventWithPlatform(event->name, income, event->platforms);
}

void UserTrackManager::OnBuy(const IapProductConfig_Data& product) {
    const auto& purchases = DataManager::ShopData().PurchasedItems();
    const auto bought = purchases.find(product.ProductID);
    // The target is compared with the number that the shop data holds for the product at this
    // moment; without an entry nothing is sent.
    if (bought == purchases.end()) return;
    SendEach(BuyProduct, [&](const OutputEvent& event) {
        return event.product == product.ProductID && event.target == bought->second && IsWithinLimit(event);
    });
}

}  // namespace pemmle
