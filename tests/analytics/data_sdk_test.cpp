// The data SDK's bridge, its stand-in and the game's events for it.
#include "analytics/datasdk/custom_bvd_sdk.h"
#include "data/config/shop_rows.h"
#include "data/models/business_data.h"
#include "data/models/player_data.h"
#include "engine/core/settings.h"
#include "monetization/shop/shop_dialog.h"
#include "reporting_test.h"

namespace pemmle {
namespace {

using namespace CustomBVDSdk;
using DataSdkReports = ReportingTest;

// An inner space makes the first start a bad one, and of the two calls after it only
// `setOnlineTimeParams` is recorded. The second start shows what is tolerated: spaces around the
// id and capitals in the sign way, which is reported as \"avst\".
TEST_F(DataSdkReports, EventsAreDroppedUntilAGoodStartWhichShowsNoKey) {
    static std::string written;  // the listener outlives the test's body
    Log::Written().Add({this, [](const LogEntry& entry) { written += entry.message; }});
    BVDSdk::init("1", "sec ret", "avst");
    DailySignPopup();
    Getonlinetime();
    EXPECT_EQ(Sent(), Names{"setOnlineTimeParams"});

    BVDSdk::init(" 1 ", "secret", "AVST");
    DailySignPopup();
    BVDSdk::setTags({});
    EXPECT_EQ(Last("init").args["signWay"], "avst");
    // `Sent` gives the names since it was last called, so the earlier `setOnlineTimeParams` is not
    // listed again. The empty `setTags` leaves no record.
    EXPECT_EQ(Sent(), (Names{"init", "daily_sign_popup"}));
    EXPECT_THAT(written + Files::Read(folder / "reports/datasdk.jsonl"), testing::Not(testing::HasSubstr("secret")));
}

// Three listeners are added under three settings, but only two records arrive. The settings are
// read when a listener is added: the last overlay switches attribution off, yet the first two
// listeners are still answered once frames run.
TEST_F(DataSdkReports, AttributionArrivesInALaterFrameAndFollowsTheSettings) {
    StartSdk();
    std::vector<nlohmann::json> records;
    const auto listen = [&] {
        BVDSdk::setOnAttributeListener(
            {this, [&](const std::string& text) { records.push_back(nlohmann::json::parse(text)["attribution"]); }});
    };
    listen();
    // Nothing may arrive inside the call itself, so a caller can finish its own setup before the
    // listener runs.
    EXPECT_TRUE(records.empty());
    Settings::Overlay({{"dataSdk", {{"attribution", {{"campaign", "spring"}}}}}});
    listen();
    Settings::Overlay({{"dataSdk", {{"attribution", false}}}});
    listen();
    Frames();

    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["af_status"], "Organic");
    EXPECT_EQ(records[0]["install_time"], "2024-03-05 12:00:00.000");
    EXPECT_EQ(records[1]["campaign"], "spring");
}

TEST(Prices, ALocalPriceKeepsItsCentsHoweverItIsWritten) {
    // The digits after a separator decide its meaning. In \"¥1,200\" three follow the comma, so it
    // groups thousands and gives 120000 cents; in \"4,99 €\" two follow, so it marks the cents and
    // gives 499. A text without digits has no price, nor has one whose cents would not fit an int.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"$4.99", 499},     {"4,99 €", 499},       {"US$ 0.99", 99},       {"¥120", 12000},
        {"¥1,200", 120000}, {"$1,299.50", 129950}, {"1.299,50 €", 129950}, {"1\u00a0299,50 kr", 129950},
        {"1299.5", 129950}, {"0.125", 12},         {"free", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [text, cents] : cases) EXPECT_EQ(LocalPriceInCents(text), cents) << text;
    // 19.99f is stored slightly below 19.99, so simply cutting off the exact product would give
    // 1998. 0.125 is stored exactly, and its half cent is not rounded up.
    EXPECT_EQ(GetCentCount(19.99f), 1999);
    EXPECT_EQ(GetCentCount(0.125f), 12);
}

TEST_F(DataSdkReports, ATilePackIsReportedAtItsRowsPriceAndAnUnreadablePriceNotAtAll) {
    StartSdk();
    TileShopConfig_Data pack;
    pack.Price = 2.99f;
    SendUserBuyTile("tile", pack);
    EXPECT_EQ(Last("logEventPurchase").args["usdPrice"], 299);
    EXPECT_EQ(Last("logEventPurchase").args["price"], 299);
    // Clears the tile purchase from the list, so that the check below sees only what the unpriced
    // row sends, which must be nothing.
    Sent();

    SendUserBuy("unpriced", IapProductConfig_Data());
    EXPECT_EQ(Sent("datasdk"), Names{});
}

TEST_F(DataSdkReports, ALevelsEndClearsOnlyTheSummaryOfItsType) {
    StartSdk();
    PlayerData& player = DataManager::PlayerData();
    player.BiMainCompletelevel = "main";
    player.BiDailyCompleteLevel = "daily";
    LoginLevel("Login");
    // The type \"daily\" picks the summary to clear, and the one for \"main\" must survive.
    // Numbers and flags are reported as text: level 57 becomes \"57\" and false becomes \"false\".
    CompleteLevel(false, {.levelType = "daily", .hint2 = 2, .buycoin = 240, .level = 57});

    const RecordedEvent event = Last("trackLevel");
    EXPECT_EQ(event.args["levelid"], "57");
    EXPECT_EQ(event.args["result"], "false");
    EXPECT_EQ(event.params["coin"], "240");
    EXPECT_EQ(Sent(), Names{"trackLevel"});
    EXPECT_EQ(player.BiMainCompletelevel(), "main");
    EXPECT_EQ(player.BiDailyCompleteLevel(), "");
}

TEST_F(DataSdkReports, FunnelKeysKeepTheirOrderAndSpelling) {
    StartSdk();
    const auto keysAfterTheCommonOnes = [&](std::string_view name) {
        std::string keys;
        const RecordedEvent event = Last(name);
        for (const auto& item : event.params.items()) keys += item.key() + " ";
        // The common keys are removed as one unbroken run. If one were missing, renamed or moved,
        // the run would not match and the comparison would fail, so their order is checked too.
        return ReplaceAll(keys, "userid version userType levelNum installdays onlinedays step sceneName ", "");
    };
    AD_RewardVideo_PanelShow("shop");
    EXPECT_EQ(keysAfterTheCommonOnes("ad_rewardvideo"), "adress adcount ts AB_version ");
    AD_RewardVideo_GetReward("shop", 25);
    EXPECT_EQ(keysAfterTheCommonOnes("ad_rewardvideo"),
              "adress leftcoin lefthint1 lefthint2 lefthint3 getcoin adcount ts AB_version ");
    AD_Interstitial_Cancel("win", "local", "1");
    // This event spells the key \"address\" while the reward video events use \"adress\". Both
    // spellings are pinned, so neither may be changed to match the other.
    EXPECT_EQ(keysAfterTheCommonOnes("ad_interstitial"), "adcount platform placementid ts address AB_version ");
}

TEST_F(DataSdkReports, ShopAndGiftEventsOfAPlayerWithoutATag) {
    StartSdk();
    DataManager::BusinessData().PlayerTag = "";
    ShopDialog::Source = ShopDialog::OpenSource::MultiHint;
    ShopPopup();
    // The reward is named after the third amount, 2, although the first, 10, is not zero either.
    DailySignClick({10, 0, 2, 0});
    ConsumeCoinForHint("hint1", 25, 7);

    EXPECT_EQ(Last("shop_popup").params["address"], "hint3");
    // The same player appears as null under `userType` here but as \"unknown\" under `usertype` in
    // the coin event.
    EXPECT_TRUE(Last("shop_popup").params.at("userType").is_null());
    EXPECT_EQ(Last("daily_sign_click").params["reward"], "hint2");
    EXPECT_EQ(Last("coinconsume").params["usertype"], "unknown");
}

}  // namespace
}  // namespace pemmle
