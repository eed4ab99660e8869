/*
 * Follows report rows from the call that makes them to the post, and back into a stored queue when
 * the post fails. The network is off throughout, so a request is recorded the moment it leaves and
 * fails on the next frame. What is on its way can therefore be checked before Frames runs, and
 * what was kept after it. The queue is JSON text in the player's prefs, which the tests fill and
 * read directly to play the part of an earlier launch. The last tests cover what goes out without
 * models, what the log hides and how an install is registered.
 */
#include <nlohmann/json.hpp>

#include "analytics/reporting_test.h"
#include "analytics/tracking/appsflyer_sdk.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/shop_rows.h"
#include "data/models/business_data.h"
#include "data/storage/u_player_prefs.h"
#include "engine/net/http.h"
#include "online/fire_base_data.h"
#include "support/report_rows.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Has to be the key under which the reporter itself keeps its queue, or the rows stored by a test
// would never be found.
constexpr char kQueueKey[] = "bq_retry_report_data";

/// Without a network every post fails, on the next frame.
class Warehouse : public ReportingTest {
protected:
    Warehouse() {
        Http::SetReachable(false);
        // Hears every request as it is sent, whether or not it can succeed, so posted holds
        // attempts and not deliveries.
        Http::Sent().Add({this, [this](const HttpRequest& request) { posted.push_back(RowInForm(request.body)); }});
    }

    // The mark is a field of the tests' own that tells rows of one table apart. A row without it
    // throws.
    static std::vector<std::string> Marks(const Json& rows) {
        std::vector<std::string> marks;
        for (const Json& row : rows) marks.push_back(row.at("mark"));
        return marks;
    }
    // A queue never written reads as an empty list. Damaged text throws, so a test that stores
    // some also proves that the reporter replaced it.
    static Json Queue() { return Json::parse(UPlayerPrefs::GetString(kQueueKey, "[]")); }

    // Only for posts of a single row: a batch is an array, and looking up a name in it throws.
    std::vector<Json> PostedTo(std::string_view table) const {
        std::vector<Json> rows;
        std::ranges::copy_if(posted, std::back_inserter(rows), [&](const Json& row) { return row["table"] == table; });
        return rows;
    }

    std::vector<Json> posted;
};

TEST_F(Warehouse, RowsKeepTheirOrderAndTypes) {
    BQAnalyReport::InsertBonusWord("qi,za");
    BQAnalyReport::RewardAD({.ingame_position = "shop_rewarded_video", .ecpm = 0.4f});
    // With no level running, the level and the mode go out as these texts and are not left out.
    EXPECT_EQ(posted.at(0).dump(), R"({"table":"BonusWord","word":"qi,za","level":"-1","gameMode":"null"})");
    // The float has to be written as 0.4. Widened to a double it would read 0.4000000059604645.
    EXPECT_THAT(posted.at(1).dump(), AllOf(HasSubstr(R"("ecpm":0.4,)"), testing::EndsWith(R"("table":"RewardAD"})")));
}

TEST_F(Warehouse, OnlyRowsWorthKeepingJoinTheQueue) {
    UPlayerPrefs::SetString(kQueueKey, "[{rubbish");
    // This row fails as well but is not kept. Only the hint row is worth sending later, which
    // leaves one in the queue.
    BQAnalyReport::UserActive();
    BQAnalyReport::PutTileHintConsume(19002);
    Frames();
    ASSERT_EQ(Queue().size(), 1);
    EXPECT_EQ(Queue()[0]["HintId"], 19002);
}

TEST_F(Warehouse, ABatchIsOneTableNewestFirstAndStaysStoredUntilItsReply) {
    UPlayerPrefs::SetString(kQueueKey, R"([{"table":"A","mark":"A1"}, {"table":"B","mark":"B1"},
                                           {"table":"A","mark":"A2"}, {"table":"B","mark":"B2"}])");
    // The newest row is B2, so table B goes first, then A. The third call finds every row on its
    // way and posts nothing.
    for (int i = 0; i < 3; ++i) BQAnalyReport::RetryFailedReport();
    ASSERT_EQ(posted.size(), 2) << "rows on their way are not sent again";
    EXPECT_THAT(Marks(posted[0]), ElementsAre("B2", "B1"));
    EXPECT_THAT(Marks(posted[1]), ElementsAre("A2", "A1"));
    EXPECT_EQ(Queue().size(), 4);
    Frames();
    // The failed rows come back in the order of their batches, not in the order first stored.
    EXPECT_THAT(Marks(Queue()), ElementsAre("B2", "B1", "A2", "A1"));
}

TEST_F(Warehouse, LoadingTakesTheStoredQueueAndKeepsWhatIsOnItsWay) {
    UPlayerPrefs::SetString(kQueueKey, R"([{"table":"A","mark":"A1"}])");
    BQAnalyReport::LoadRetryReportData();
    BQAnalyReport::RetryFailedReport();
    // Reads A1 from the store again while its post is still under way. It must be recognised, or
    // the next retry would send it twice.
    BQAnalyReport::LoadRetryReportData();
    BQAnalyReport::RetryFailedReport();
    ASSERT_EQ(posted.size(), 1) << "a row on its way went out again after the queue was read anew";
    Frames();
    EXPECT_THAT(Marks(Queue()), ElementsAre("A1")) << "its failed batch queued it twice";

    // What another start left in the store counts, not what this run remembers.
    UPlayerPrefs::SetString(kQueueKey, R"([{"table":"B","mark":"B1"}])");
    // Takes B1 in place of the A1 still held in memory, so the next post carries B1 alone.
    BQAnalyReport::LoadRetryReportData();
    BQAnalyReport::RetryFailedReport();
    ASSERT_EQ(posted.size(), 2);
    EXPECT_THAT(Marks(posted[1]), ElementsAre("B1"));
}

TEST_F(Warehouse, AFailedBatchDoesNotTakeTheQueuePastItsBound) {
    constexpr int kMostRows = 200;
    // The parentheses matter: they make an array of 200 equal rows, where braces would make one of
    // two elements, the number and the row.
    UPlayerPrefs::SetString(kQueueKey, Json(kMostRows, Json{{"table", "A"}}).dump());
    BQAnalyReport::PutTileHintConsume(19002);  // fails first, while the whole queue is on its way
    BQAnalyReport::RetryFailedReport();
    Frames();
    // The hint row joins while the 200 are away. Putting all of them back would make 201, so one
    // has to give way.
    EXPECT_EQ(Queue().size(), kMostRows);
}

TEST_F(Warehouse, AStoredTournamentRowIsOnItsWayOnlyOnceAtATime) {
    BQAnalyReport::WeekRankEnd({.rank = 3});
    Frames();
    for (int i = 0; i < 2; ++i) BQAnalyReport::ResendWeekRankEnd();
    // The first post and one resend. The second call in the loop finds the row still on its way.
    EXPECT_EQ(posted.size(), 2);
    Frames();
    BQAnalyReport::ResendWeekRankEnd();
    ASSERT_EQ(posted.size(), 3) << "it stays stored until it is accepted";
    EXPECT_EQ(posted[2], posted[0]);
}

TEST_F(Warehouse, WithoutTheModelsATagGoesOutInPlaceOfARow) {
    // The rows need values from the models, so each call gives up and sends its own name with
    // "_return" as the position.
    DataManager::Clear();
    BQAnalyReport::Output({.coin = 5});
    EXPECT_EQ(Last("action_change_position").params["pos"], "Output_return");
    BQAnalyReport::CoinConsumeNew(5, "hint1");
    EXPECT_EQ(Last("action_change_position").params["pos"], "CoinConsumeNew_return");
    BQAnalyReport::AdVideoShowFail("main_game_video", "", "");
    EXPECT_THAT(posted, testing::IsEmpty());
}

TEST_F(Warehouse, AReceiptAndAnEmailArePostedButNotLogged) {
    std::string log;
    Log::Written().Add({this, [&](const LogEntry& entry) { log += entry.message; }});
    IapProductConfig_Data product;
    product.Receipt = R"({"Payload":"secret-receipt"})";
    BQAnalyReport::PostUserBuyNew(product);
    DataManager::FireBaseData().FbEmail = "ann@example.org";
    BQAnalyse::PostPurchaseData("pemmle.coins1");
    // The listener writes to the local log, which is gone before the fixture is, so it has to be
    // removed here.
    Log::Written().RemoveAll(this);

    ASSERT_EQ(posted.size(), 2);
    EXPECT_THAT(posted[0]["orderInformation"].get<std::string>(), HasSubstr("secret-receipt"));
    EXPECT_EQ(posted[1]["email"], "ann@example.org");
    // The rows are logged by name with the private values masked, while the posts above carry them
    // in full.
    EXPECT_THAT(log, AllOf(HasSubstr("UserBuyNew"), HasSubstr("UserPayInfo"), HasSubstr("***"),
                           Not(HasSubstr("secret-receipt")), Not(HasSubstr("ann@example.org"))));
}

TEST_F(Warehouse, TheFirstReadableAttributionGivesTheTagAndRegistersTheInstall) {
    BQAnalyReport::UserPool();
    // An attribution without content does not count: the install goes on waiting, and the next one
    // is still the first.
    AppsflyerSDK::onAttributionChanged("{}");
    Pass(2);
    EXPECT_THAT(posted, testing::IsEmpty());

    // The tag is found inside the campaign's name. The install time comes without a space between
    // day and hour, and the row has to put it back.
    AppsflyerSDK::onAttributionChanged(
        R"({"attribution":{"campaign":"spring_superhighiap","install_time":"2024-03-0511:59:00.250"}})");
    // Comes too late: the tag stays that of the first, and no second install row goes out.
    AppsflyerSDK::onAttributionChanged(R"({"attribution":{"campaign":"lowcampaign"}})");
    Pass(3);
    EXPECT_EQ(DataManager::BusinessData().PlayerTag(), "superhighiap");
    EXPECT_EQ(PostedTo("BaseData").size(), 1);
    ASSERT_EQ(PostedTo("UserPool").size(), 1);
    EXPECT_EQ(PostedTo("UserPool")[0]["install_time"], "2024-03-05 11:59:00.250");
    EXPECT_TRUE(PostedTo("UserPool")[0]["ad_id"].is_null());
}

TEST_F(Warehouse, AnInstallThatQuitJustAfterItsAttributionIsRegisteredNextTime) {
    // The state of a launch that stored its attribution but ended before the row was sent.
    // UserPool then posts at once, without waiting for the SDK to call.
    UPlayerPrefs::SetString("channel_conversion", "brand");
    UPlayerPrefs::SetString("AppsflyerAllData", R"({"attribution":{"campaign":"brand"}})");
    BQAnalyReport::UserPool();
    EXPECT_EQ(PostedTo("UserPool").at(0)["campaign_name"], "brand");
}

}  // namespace
}  // namespace pemmle
