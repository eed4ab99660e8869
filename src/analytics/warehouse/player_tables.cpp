// The tables about who plays, and what they buy.
#include <numeric>

#include "analytics/player_facts.h"
#include "analytics/tracking/appsflyer_sdk.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "analytics/warehouse/columns.h"
#include "data/config/ab_testing.h"
#include "data/config/shop_rows.h"
#include "data/config/tile_rows.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "data/models/player_records.h"
#include "data/models/process_data.h"
#include "engine/core/settings.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "framework/utils/date_time.h"
#include "game/tile/flow/tile_report_facts.h"
#include "monetization/store/purchase_data.h"
#include "online/fire_base_data.h"
#include "online/platform_util.h"
#include "online/protocol/reply_handlers.h"
#include "online/protocol/sync_packets.h"
#include "platform/reporting/event_params.h"
#include "platform/social/social_network.h"

namespace pemmle {

using namespace Warehouse;

namespace {

// Holds the level reached when UserPool first ran. Registration reads it to decide whether the
// player is new.
constexpr char kUserPoolLevelKey[] = "UserPoolLevel";
// Holds the text of the last tag row handed over, for PlayerTagChange to compare with.
constexpr char kLastTagRowKey[] = "NeedReportTagChange";

/// The user id, or the device's while there is none.
std::string UserIdOrDevice() {
    std::string id = PlayerRecords::GetUserID();
    return id.empty() ? PlatformUtil::GetDeviceId() : id;
}

// Joins the attribution record with facts about the device and the app. The player counts as new
// when the level stored by UserPool is below 2, so 1 gives "1" and 5 gives "0". UserPool must
// therefore store that level before this runs.
Row Registration(const AFConversionEntity& from) {
    return DeviceIds() +
           Row{{"channel_id", from.media_source},
               {"campaign_id", from.campaign_id},
               {"campaign_name", from.campaign},
               {"ad_id", from.ad_id},
               {"adgroup_id", from.adgroup_id},
               {"adset_id", from.adset_id},
               {"site_id", from.site_id},
               {"install_time", from.install_time},
               {"country_id", PlatformUtil::GetNativeCountry()},
               {"app_version", Settings::Version()}} +
           Device() +
           Row{{"package_id", PackageId()},
               IsTestText(),
               {"is_new", UPlayerPrefs::GetInt(kUserPoolLevelKey) < 2 ? "1" : "0"}};
}

// Looks for the attribution record and, while there is none, schedules itself again a second
// later, with no limit on the tries. The first-login flag stays set during the wait and is cleared
// just before the row is posted.
void RegisterOnceAttributed() {
    constexpr float kPollTime = 1;
    if (auto record = AFConversionEntity::Known()) {
        DataManager::ProcessData().IsFirstLogin = false;
        Post({"UserPool", "注册表"}, [&] { return Registration(*record); });
    } else {
        // The callback is a plain function with no state of its own, so nothing has to be kept
        // alive between tries.
        Timer::Schedule(Loom::Current(), kPollTime, &RegisterOnceAttributed);
    }
}

// Turns the whole row into text and posts it only when that differs from the stored text. The row
// includes the user id and version, so an app update also counts as a change, even with the same
// tags.
void PlayerTagChange() {
    const ABTestingData& groups = DataManager::ABTestingData();
    Row row = Player() + Row{{"shopAB", "none"},
                             {"butterflyAB", "none"},
                             {"Dynamic", "none"},
                             {"itemAB", groups.GroupAB()},
                             {"raceAB", groups.ZellRegisterData ? groups.ZellRegisterData->acRandId : "no match"}};
    std::string text = RowText(row);
    if (text == UPlayerPrefs::GetString(kLastTagRowKey)) return LoggerHelper::Log("不需要上报tagchange变化表");
    LoggerHelper::Log("需要上报tagchange变化表");
    // Saved ahead of the post, so the stored text means that the row was handed over, not that it
    // arrived.
    UPlayerPrefs::SetString(kLastTagRowKey, text);
    PostCommTable({"UserTagChange", "用户标签转换表"}, row);
}

/// What the purchase row needs of a product, from the shop or from the tile game.
struct Purchase {
    std::string id;
    // The coins that came with the purchase. PurchaseRow subtracts them to find the earlier
    // balance; 0 makes both balances equal.
    int coins = 0;
    std::string money;
    std::string payType;
    std::string transaction;
    std::string receipt;
    int level = 0;
    std::string scene;
    // When true, the row takes the id and remaining time of the cached gift; otherwise both are
    // -1.
    bool isOffer = false;
};

// Wraps the entire receipt under "signature" when its JSON has a "Payload" that is not empty. A
// receipt that cannot be parsed, or that lacks a payload, gives an empty set of parameters instead
// of an error.
std::string OrderInformation(const std::string& receipt) {
    bool isSigned = !FindParam(ParamsFromJson(receipt).value_or(EventParams{}), "Payload").empty();
    return ParamsToJson(isSigned ? EventParams{{"signature", receipt}} : EventParams{});
}

// Adds up how often each product was bought: one bought three times and another once make 4, not
// 2. With no purchases the sum is 0.
int PurchaseCount() {
    auto counts = DataManager::ShopData().PurchasedItems() | std::views::values;
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Takes it that the purchased coins are already in the balance. With 500 coins now and 200 bought,
// leftCoin is 300, the balance before, and buyLeftCoin is 500. Posting before the coins are added
// would make leftCoin too low.
Row PurchaseRow(const Purchase& bought) {
    constexpr int kCompletedOrder = 1;
    const BusinessData& business = DataManager::BusinessData();
    // The gift cache is read only for an offer. Other purchases send "-1" as the offer's id and -1
    // as its remaining time.
    const CacheGift offer = bought.isOffer ? DataManager::CacheGiftData() : CacheGift{-1, -1};
    return Row{UserId(),
               Version(),
               {"buyItem", bought.id},
               {"buyLevel", PlayerFacts::CurrentLevel()},
               {"leftCoin", PlayerFacts::Coins() - bought.coins},
               {"money", bought.money},
               {"buyLeftCoin", PlayerFacts::Coins()},
               UserType(),
               {"userFirstType", business.FirstTag()}} +
           HintsLeft() +
           Row{{"installDays", WholeDaysSinceInstall()},
               {"payDay", business.PlayerDistanceInTwoPay()},
               {"payTimes", PurchaseCount()},
               {"payType", bought.payType},
               {"order", bought.transaction},
               {"orderInformation", OrderInformation(bought.receipt)},
               {"platform", "android"},
               {"levelNum", std::to_string(bought.level)},
               {"offerId", std::to_string(offer.GiftId)},
               {"remainTime", offer.Time},
               {"sceneName", bought.scene},
               {"orderType", kCompletedOrder}};
}

// Used by both overloads of PostUserBuyNew, so shop products and tile packs land in one table with
// the same columns.
constexpr Table kUserBuyNew{"UserBuyNew", "用户付费表"};

}  // namespace

void BQAnalyReport::UserPool() {
    static bool userPoolLogged = false;
    // The flag is set before the first-login test, so only the first call in a run gets past this
    // line, whatever that test says. This also keeps a second polling chain from starting.
    if (std::exchange(userPoolLogged, true) || !DataManager::ProcessData().IsFirstLogin()) return;
    // The default of -1 tells a level never stored from a stored one. A stored level is not
    // overwritten, so a player who advances while the attribution is awaited still registers with
    // the level of the first call.
    if (UPlayerPrefs::GetInt(kUserPoolLevelKey, -1) < 0)
        UPlayerPrefs::SetInt(kUserPoolLevelKey, PlayerFacts::FrontierLevel());
    RegisterOnceAttributed();
}

void BQAnalyReport::UserActive() {
    // Here and in UserBuy the app version comes from PlayerFacts, while Registration takes it from
    // Settings.
    Post({"UserActive", "活跃表"}, [] {
        return DeviceIds() + Row{{"app_version", PlayerFacts::Version()}, EventTime()} + Device() +
               Row{ClassicLevel(), IsTestText()};
    });
}

void BQAnalyReport::PostUserActiveNEW() {
    Post({"UserActiveNEW", "活跃用户表"}, [] {
        return Player() + Row{{"normalLevel", PlayerFacts::CurrentLevel()},
                              {"fbLand", SocialNetwork::Current().IsLoggedIn() ? 1 : 0},
                              {"butterflyLevel", 0},
                              {"appsflyer_id", AppsflyerSDK::DeviceId()}};
    });
    // PlayerTagChange builds its row before it posts, outside any builder, so its lookups need
    // this guard of their own. It runs as a separate step after the activity row.
    LoggerHelper::Contain(PlayerTagChange);
}

void BQAnalyReport::PostUserBaseData(const AFConversionEntity& record) {
    // The install time has a fixed 00 after the day, so installs at 09:00 and 21:00 of one day
    // send the same text. "ChannelType" is "0" only for the exact status "Organic"; an empty
    // status gives "1". The first version is left blank for a player who is not new, since the
    // running version need not be the first.
    Post({"BaseData", "用户基础数据表"}, [&] {
        return Row{UserId(),
                   {"appid", PackageId()},
                   {"region", PlatformUtil::GetNativeCountry()},
                   {"phoneModel", PlatformUtil::GetDeviceModel()},
                   {"systemLanguage", PlatformUtil::GetSystemLanguage()},
                   {"phoneSystem", PlatformUtil::GetOperatingSystem()},
                   {"oldUserid", UserIdOrDevice()},
                   {"installTime", FormatTime(DataManager::PlayerData().InstallAppTime(), "yyyy-MM-dd-00")},
                   {"InstallationChannel", record.media_source},
                   {"ChannelType", record.af_status == "Organic" ? "0" : "1"},
                   {"CampaignId", record.campaign_id},
                   {"Channel", record.af_channel},
                   {"firstVersion", DataHelper::IsNewPlayer() ? PlayerFacts::Version() : ""}};
    });
}

void BQAnalyReport::NotificationPop(const std::string& userId, const std::string& type) {
    // The id comes from the caller, and the row reads no model or player fact.
    Post({"notificationPop", "用户开启通知统计"}, [&] { return Row{{"userid", userId}, {"type", type}}; });
}

// Scene and level are read when the row is built, not when the error arose, so a late call would
// describe another place in the game.
void BQAnalyReport::PlayerException(const std::string& exception, const std::string& exceptionType) {
    Post({"exceptionTable", "错误日志表"}, [&] {
        return Row{UserId(),
                   SceneName(),
                   LevelNum(),
                   Version(),
                   UserType(),
                   {"exception", exception},
                   {"exceptionType", exceptionType}};
    });
}

// The progress and balances come from the sync packet, not from PlayerFacts, so the row shows what
// was exchanged even where the local state differs. Columns without a value in the packet, such as
// dailyChallengeStars and shopRandId, get constants to keep the row's shape.
void BQAnalyReport::DataSyncRecord(const ReqSyncData& sync, const std::string& action) {
    Post({"DataSyncRecord", "同步记录表"}, [&] {
        return Row{{"userid", sync.DeviceId},
                   {"FbId", sync.FbUserId},
                   {"unlockedWorld", sync.UnLockedWorld},
                   {"unlockedSubWorld", sync.UnlockedSubWorld},
                   {"unlockedLevel", sync.UnlockedLevel},
                   {"lastDailySignClaimDate", ""},
                   {"multiHintUnlock", sync.MultiHintUnlock ? 1 : 0},
                   {"userScore", sync.UserScore},
                   {"dailyChallengeStars", 0},
                   {"userType", sync.PlayerTag},
                   {"PurchaseRecord", ""},
                   {"leftCoin", sync.Coin},
                   {"lefthint1", sync.Hint1},
                   {"lefthint2", sync.Hint2},
                   {"lefthint3", sync.Hint3},
                   {"dynamicLevelEnableGroup", -1},
                   {"shopRandId", 0},
                   {"action", action}};
    });
}

void BQAnalyReport::InterPush(const std::string& click) {
    // Uses the numeric test flag, which follows the build type, where the advert and activity
    // tables send the text one.
    Post({"InterPush", "内推打点", Delivery::Retry}, [&] {
        return DeviceIds() + Row{{"click", click}, IsTestNumber(), {"platform", "android"}};
    });
}

// Sends the old and new values side by side without comparing them. An unchanged name, head or
// frame simply appears twice, and a call with no change still posts a row.
void BQAnalyReport::ProfileChange(const Profile& before, const Profile& after) {
    Post({"ProfileChange", "名片改变", Delivery::Retry}, [&] {
        return DeviceIds() + Row{IsTestNumber(),
                                 {"old_name", before.name},
                                 {"new_name", after.name},
                                 {"old_head", before.head},
                                 {"new_head", after.head},
                                 {"old_frame", before.frame},
                                 {"new_frame", after.frame}};
    });
}

void BQAnalyReport::PostUserBuyNew(const IapProductConfig_Data& product) {
    Post(kUserBuyNew, [&] {
        // Products of type 1 or 2 count as offers, so their rows also depend on the gift cached at
        // the time of posting. Level and scene are those of the moment when the row is built, not
        // of the start of the purchase.
        return PurchaseRow({.id = product.ProductID,
                            .coins = product.ProductCoins,
                            .money = product.ProductDollarPrice,
                            .payType = product.PayType,
                            .transaction = product.TransactionID,
                            .receipt = product.Receipt,
                            .level = PlayerFacts::LevelNum(),
                            .scene = PlayerFacts::SceneReportName(),
                            .isOffer = product.IapType == 1 || product.IapType == 2});
    });
}

void BQAnalyReport::PostUserBuyNew(const TileShopConfig_Data& pack) {
    Post(kUserBuyNew, [&] {
        // No coins are named, so they stay 0 and leftCoin equals buyLeftCoin. The pack is not
        // marked as an offer either, which gives -1 for the offer columns. The price is a number
        // here and is formatted to text, so 4.99 becomes "4.99".
        return PurchaseRow({.id = pack.ProductID,
                            .money = fmt::format("{}", pack.Price),
                            .payType = "10",
                            .transaction = pack.TransactionID,
                            .receipt = pack.Receipt,
                            .level = TileReportFacts::Now().playingLevel,
                            .scene = TileSceneName()});
    });
}

// Separate from PostUserBuyNew: it identifies the player by the DeviceIds pair and takes id, price
// and name as the caller gives them, without looking up the product.
void BQAnalyReport::UserBuy(const std::string& id, const std::string& price, const std::string& name) {
    Post({"UserBuy", "购买表"}, [&] {
        return DeviceIds() +
               Row{{"item_id", id},
                   {"item_price", price},
                   {"item_name", name},
                   EventTime(),
                   {"app_version", PlayerFacts::Version()}} +
               Device() + Row{ClassicLevel(), {"is_fake", "0"}, IsTestText()};
    });
}

// The "deviceid" column carries the player's user id. The price is looked up by product id when
// the row is built, and the platform is spelt "Android" here but "android" in PurchaseRow.
void BQAnalyse::PostPurchaseData(const std::string& productId) {
    Post({"UserPayInfo", "付费用户信息表"}, [&] {
        const FireBaseData& account = DataManager::FireBaseData();
        return Row{{"deviceid", PlayerFacts::UserId()},
                   Version(),
                   {"appid", PackageId()},
                   {"platform", "Android"},
                   {"fbid", account.FbUserId()},
                   {"email", account.FbEmail()},
                   {"money", DataManager::BusinessData().GetStringPrice(productId)}};
    });
}

}  // namespace pemmle
