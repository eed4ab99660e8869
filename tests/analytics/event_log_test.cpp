// The sinks, the event log's facade and the catalogue of named events.
#include "analytics/eventlog/game_analytics.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/eventlog/spare_reports.h"
#include "app/game_parts.h"
#include "data/config/shop_rows.h"
#include "data/models/business_data.h"
#include "data/models/level_data.h"
#include "engine/core/settings.h"
#include "monetization/store/purchase_data.h"
#include "reporting_test.h"

namespace pemmle {
namespace {

using namespace ReportDataManager;
using EventReports = ReportingTest;

// Each turn of the loop makes a new sink of the same name, as a relaunch would. The sixty records
// are more than the two files may hold together, so old ones must go. The byte \\xff is not valid
// UTF-8; it has to come back as U+FFFD, or the line could not be parsed as JSON.
TEST_F(EventReports, ASinkStaysWithinItsBoundAcrossLaunchesAndKeepsTheNewest) {
    for (int launch = 0; launch < 20; ++launch) {
        EventSink sink("small", 400);
        for (int i = 0; i < 3; ++i) sink.Record(fmt::format("e{}\xff", launch), R"({"a":"b"})");
    }
    EXPECT_LE(Files::Read(folder / "reports/small.old.jsonl").size(), 400u);
    const std::string newest = Files::Read(folder / "reports/small.jsonl");
    EXPECT_LE(newest.size(), 400u);
    EXPECT_EQ(nlohmann::json::parse(Split(Trim(newest), '\n').back())["name"], "e19\uFFFD");
}

TEST_F(EventReports, ASinkThatCannotWriteStopsNobodyAndRecovers) {
    // A plain file under the folder's name makes every write fail. The first event still counts as
    // sent, and once the file is deleted the next event reaches the disk without a restart.
    Files::Write(folder / "reports", "a file where the folder belongs");
    Backtogame();
    Files::Delete(folder / "reports");
    ADInit();
    EXPECT_EQ(Sent(), (Names{"Backtogame", "quarninitadlib"}));
    EXPECT_THAT(Files::Read(folder / "reports/eventlog.jsonl"), testing::HasSubstr("quarninitadlib"));
}

TEST_F(EventReports, TheFacadeTidiesParametersAndPassesMasks) {
    // The unnamed parameter is left out, while an empty or absent value is sent as the text
    // \"null\". Floats are written short, 0.1f as \"0.1\", and booleans with a capital.
    GameAnalytics::LogPartEvent("e", {{"", "x"}, {"empty", ""}, {"none", std::nullopt}, {"f", 0.1f}, {"b", true}});
    EXPECT_EQ(Last("e").params.dump(), R"({"empty":"null","none":"null","f":"0.1","b":"True"})");
    EXPECT_EQ(Last("e").args["platforms"], 0x1101);

    GameAnalytics::LogEventWithPlatforms("zero", {}, 0);
    // A negative mask drops the event, whereas a mask of 0 is still recorded, with 0 as its
    // platforms.
    GameAnalytics::LogEventWithPlatforms("negative", {}, -1);
    EXPECT_EQ(Last("zero").args["platforms"], 0);
    EXPECT_EQ(Sent(), (Names{"e", "zero"}));
}

TEST_F(EventReports, TheFacadeLogsTheParametersItSendsAndAMaskThatNamesNoService) {
    std::vector<std::string> lines;
    Log::Written().Add({this, [&](const LogEntry& entry) { lines.push_back(entry.message); }});
    GameAnalytics::LogEventWithPlatform("e", R"({"a":"b"})", GameAnalytics::P_Firebase);
    GameAnalytics::LogEventWithPlatforms("negative", {}, -1);
    // `ElementsAre` wants exactly these two lines in this order, so an extra log line would fail
    // the test as well.
    EXPECT_THAT(lines, testing::ElementsAre(R"(如果上报了，是我{"a":"b"}上报的)",
                                            "LogEventWithPlatform : negative  platform is None"));
}

TEST_F(EventReports, OnceOnlyEventsAreNotRepeatedAfterARelaunch) {
    const auto play = [] {
        Home_loaded_start();
        FirstPlayLevel(5);
        FirstCompleteLevel(5);
        // Level 6 and hint 4 add no name to the list below; only level 5 and hint 3 do.
        FirstCompleteLevel(6);
        BuyHint(3);
        BuyHint(4);
        PlayerLogin();
    };
    play();
    EXPECT_EQ(Sent(), (Names{"Home_loaded_start", "gh_level5", "passlevel5", "gh_hint3_coin", "user_active", "Max_Pay",
                             "Firstopen", "player_not_shoped"}));
    // Reading the models afresh stands for a relaunch, so only what was stored can hold an event
    // back. `Firstopen` and the level and hint events stay away the second time, while three of
    // the login's events come again.
    ReloadModels();
    play();
    EXPECT_EQ(Sent(), (Names{"user_active", "Max_Pay", "player_not_shoped"}));
}

TEST_F(EventReports, EachHintReportsItsFirstTwoUses) {
    // The first use of any hint adds \"firsthint\" once. Hint 2 then reports uses 1 and 2 but not
    // its third, and hint 1 starts a count of its own.
    for (int hint : {2, 2, 2, 1}) UseHint(hint);
    EXPECT_EQ(Sent(), (Names{"firsthint", "gh_hint2_use1", "gh_hint2_use2", "gh_hint1_use1"}));
}

TEST_F(EventReports, AWinAfterAnOfferCountsOnlyOnceTheOfferWasShown) {
    // This win comes before the offer was shown and leaves no trace. The first win after the
    // showing is reported, the one after that is not.
    FirstPromoteDialogThenCompleteLevel();
    FirstPromoteDialogShow();
    FirstPromoteDialogThenCompleteLevel();
    FirstPromoteDialogThenCompleteLevel();
    EXPECT_EQ(Sent(), (Names{"gh_offer_first", "gh_offer_first_win"}));
}

TEST_F(EventReports, HintsTellTheFrontierFromTheLevelInPlay) {
    DataManager::LevelData().UnlockedLevel = 2;
    PlaySceneHintButtonClick({.payType = HintPayType::FREE, .completeness = 40, .wrongtimes = 2});
    // With level 2 unlocked, `absLevel` is \"3\", one past it. The dump also pins the order of the
    // keys and that the numbers are sent as text.
    EXPECT_EQ(Last("game_btn_hint_all").params.dump(), R"({"absLevel":"3","leveltype":"normal","multiple":"1",)"
                                                       R"("percent":"40","wrongtimes":"2","cost_type":"free"})");
    GamePlayBtnHintMulti({}, 4, 280);
    // The event for several hints does not follow `UnlockedLevel`: it gives \"1\" although the
    // frontier is still 3.
    EXPECT_EQ(Last("game_btn_hint_all").params["absLevel"], "1");
    EXPECT_EQ(Last("game_btn_hint_all").params["cost_type"], "normal");
}

TEST_F(EventReports, OnlyAGiftPurchaseNamesTheCachedOffer) {
    DataManager::CacheGiftData() = {.GiftId = 7, .Time = 60};
    IapProductConfig_Data item;
    item.ProductID = "pemmle.pack";
    // The offer in the cache has id 7 throughout, yet only kinds 1 and 2 carry it; kinds 0 and 3
    // send \"-1\".
    for (auto [kind, offerId] : {std::pair{0, "-1"}, {1, "7"}, {2, "7"}, {3, "-1"}}) {
        item.IapType = kind;
        ShopItemPurchaserSuccess(item);
        EXPECT_EQ(Last("buyiap").params["offerId"], offerId) << kind;
    }
    // Clears the purchases of the loop, so that the last check lists only what `FirstPaySuccess`
    // sends.
    Sent();

    FirstPaySuccess(item);
    // The product id is reported from its dot on, so \"pemmle.pack\" becomes \".pack\".
    EXPECT_EQ(Last("free_change_pay").params["IAPTYPE"], ".pack");
    EXPECT_EQ(Last("free_change_pay_2").params["passlevel_day_average"], "0") << "no login day has been counted";
    EXPECT_EQ(Sent(), (Names{"FirstPayItem", "free_change_pay_1", "free_change_pay_2", "free_change_pay"}));
}

TEST_F(EventReports, OnlyAnAcquisitionCampaignIsReportedAsOne) {
    Settings::Overlay({{"attribution", {{"campaignIds", {"71", "72"}}}}});
    EXPECT_FALSE(ReportDataManager::ReportUACChannel("another"));
    // \"72\" is the second id in the list, so a match on the first entry alone would not pass. The
    // refused campaign sends no event.
    EXPECT_TRUE(ReportDataManager::ReportUACChannel("72"));
    EXPECT_EQ(Sent(), Names{"uac_users"});
}

TEST_F(EventReports, TheExceptionReportCannotReenterItself) {
    // A message without a colon has no type in front of it and is not reported at all.
    PostUseException_new("no colon", "trace");
    EXPECT_EQ(Sent(), Names{});

    // The listener reports a new exception for each recorded event. Without a guard against
    // re-entry, every report would set off another without end.
    EventSink::Recorded().Add({this, [](const RecordedEvent&) { PostUseException_new("Again: failed", ""); }});
    PostUseException_new("FileError: disk: full", "a trace of more than twenty characters");
    // The type ends at the first colon, so the second one in \"FileError: disk: full\" changes
    // nothing.
    EXPECT_EQ(Last("PlayerException").params["info"], "FileError");
    EXPECT_EQ(Sent(), (Names{"PlayerException", "PlayerExceptionType"}));

    // A long trace is cut to 18 characters, not bytes, so the report stays readable text.
    PostUseException_new("FileError: disk", "Диск переполнен: нет места");
    // Each Cyrillic letter takes two bytes in UTF-8. After \"Диск \" with its 9 bytes, a cut at 18
    // bytes would split the fifth letter of the next word.
    EXPECT_EQ(Last("PlayerExceptionType").params["info"], "Диск переполнен: н");
}

TEST_F(EventReports, TheStoredSpendIsCheckedAgainstThePurchasesToTheCent) {
    // Two offers at 1.99 and one at 4.99 make 8.97. Only a stored total more than ten cents above that is suspect, and
    // it is kept as it is; a lower one is raised.
    InstallGameParts();  // which prices the purchases and reports the disagreement
    struct Case {
        float stored, kept;
        bool reported;
    };
    // 9.07 is exactly ten cents above 8.97 and passes; 9.08 is eleven above and is reported. 8.00
    // is too low, so the stored value is raised to 8.97 without a report.
    for (auto [stored, kept, reported] : {Case{8.00f, 8.97f, false},
                                          {9.09f, 9.09f, true},
                                          {9.02f, 9.02f, false},
                                          {9.07f, 9.07f, false},
                                          {9.08f, 9.08f, true}}) {
        ReloadModels();
        DataManager::ShopData().SetPurchasedItems({{"pemmle.offer1", 2}, {"pemmle.offer2", 1}});
        BusinessData& business = DataManager::BusinessData();
        business.SetPlayerCostMoney(stored);
        // Reading the total below is what makes the comparison, so earlier events are cleared just
        // before it.
        Sent();

        // The getter answers 8.97 in every case, even where the larger stored total is left as it
        // is.
        EXPECT_FLOAT_EQ(business.PlayerCostMoney(), 8.97f) << stored;
        EXPECT_FLOAT_EQ(UPlayerPrefs::GetFloat("PlayerCostMoney"), kept) << stored;
        EXPECT_EQ(Sent() == Names{"PlayerCostMoneyErrorReport"}, reported) << stored;
    }
}

}  // namespace
}  // namespace pemmle
