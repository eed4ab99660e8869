// What the backend and the three sinks receive of a first start, a win, a hint, a video and a purchase, and what they
// never receive twice.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fstream>

#include "support/backend_copy.h"
#include "support/scenario.h"

namespace pemmle {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The rows of one table in the database of the game's own backend.
std::vector<json> KeptRows(RunningGame& game, const std::string& table) {
    BackendCopy copy(game.DataFolder() / "backend.db");
    // The backend keeps the rows of every reported table in this one, with the table's name in a
    // column. Sorting by id gives them in the order of arrival, which the tests that list several
    // rows depend on.
    SQLite::Statement query(copy.Db(), "SELECT row FROM reports WHERE name = ? ORDER BY id");
    query.bind(1, table);
    std::vector<json> rows;
    while (query.executeStep()) rows.push_back(json::parse(query.getColumn(0).getString()));
    return rows;
}

/// The events of one name in a sink's file, each as one object of its parameters and the arguments that came with it.
std::vector<json> KeptEvents(RunningGame& game, const std::string& sink, const std::string& name) {
    std::vector<json> events;
    // A file that was never written yields no lines and so an empty list, which a test sees as a
    // wrong count and not as an error.
    std::ifstream file(game.DataFolder() / "reports" / (sink + ".jsonl"));
    for (std::string line; std::getline(file, line);) {
        const json event = json::parse(line);
        if (event["name"] != name) continue;
        events.push_back(event.value("args", json::object()));
        // The parameters are merged over the arguments and win where both have the same key.
        // Arguments may be absent, but a line must have its name and parameters, because reading a
        // missing key of a const object is undefined.
        events.back().update(event["params"]);
    }
    return events;
}

/// Matches an object that has at least these members.
testing::Matcher<const json&> Has(const char* members) {
    const json wanted = json::parse(members);
    // The object is cut down to the wanted keys and both sides are compared as text, so types
    // matter: "25" doesn't match 25. A key that is absent becomes "missing", which keeps it apart
    // from one that is present and null, as campaign_name must be. The wanted object is captured
    // by value because the matcher outlives this call.
    const auto pick = [wanted](const json& object) {
        json picked;
        for (const auto& [key, value] : wanted.items()) picked[key] = object.value(key, json("missing"));
        return picked.dump();
    };
    return testing::ResultOf(pick, wanted.dump());
}

TEST(Reporting, AFirstStartRegistersTheInstallOnce) {
    auto game = Launch(NewPlayer());
    game.WaitForLevel();
    game.Relaunch();
    // The reports go out over time after the start, so they are read only after a pause. By then
    // there have been two starts: what belongs to the install must be there once, and what belongs
    // to a start twice.
    game.Wait(6);

    EXPECT_THAT(KeptRows(game, "UserPool"), ElementsAre(Has(R"({"is_new":"1", "campaign_name":null})")));
    EXPECT_THAT(KeptRows(game, "BaseData"), ElementsAre(Has(R"({"ChannelType":"0"})")));
    EXPECT_THAT(KeptRows(game, "notificationPop"), SizeIs(1));
    for (const char* each : {"UserActive", "UserActiveNEW"}) EXPECT_THAT(KeptRows(game, each), SizeIs(2)) << each;

    // The last of these is sent by the second start. It is still expected once, since it marks the
    // reaching of a count and not a start.
    for (const char* once :
         {"Firstopen", "Home_loaded_start", "Home_loaded_end", "Loadlevel1", "Level1_spell1", "F72h_login_times2"}) {
        EXPECT_THAT(KeptEvents(game, "eventlog", once), SizeIs(1)) << once;
    }
    for (const char* each : {"user_active", "Max_Pay", "player_not_shoped"}) {
        EXPECT_THAT(KeptEvents(game, "eventlog", each), SizeIs(2)) << each;
    }
    EXPECT_THAT(KeptEvents(game, "datasdk", "abtab"), SizeIs(1));
    EXPECT_THAT(KeptEvents(game, "social", "activateApp"), SizeIs(2));
    EXPECT_THAT(KeptEvents(game, "social", "72h_login_times2"), SizeIs(1));
}

TEST(Reporting, TheActivityRowTellsWhoIsSignedIn) {
    auto game = Launch(AtLevel(7));
    game.WaitForHome();
    game.Tap("SignInButton");
    game.Tap("Panel/Login");
    game.WaitForText("Practice sign-in");
    game.Type("Ann");
    game.Tap("Continue");
    game.Wait(2);
    // The sign-in falls between two starts. The row of the first start says 0 and that of the
    // second 1, and the row already sent is not changed.
    game.Relaunch();
    game.Wait(6);
    EXPECT_THAT(KeptRows(game, "UserActiveNEW"), ElementsAre(Has(R"({"fbLand":0})"), Has(R"({"fbLand":1})")));
}

TEST(Reporting, APaidHintAndAWin) {
    // With no free hints left the hint must be bought. It costs 25 of the 100 coins, hence the 75
    // left in the rows below.
    auto game = Launch(AtLevel(10).WithCoins(100).With("normalhint_remain_count", 0));
    game.EnterLevel();
    game.Tap("NormalHint");
    game.Wait(2);
    game.WinLevel();
    game.Wait(2);

    for (const char* table : {"HintConsumeNew", "Ddl_HintConsumeNew"}) {
        EXPECT_THAT(KeptRows(game, table), ElementsAre(Has(R"({"hintType":"hint1", "spendCoin":25, "levelNum":10})")));
    }
    // The quotes are part of the check: this row carries its balance as text, while the rows above
    // carry the coins spent as a number.
    EXPECT_THAT(KeptRows(game, "CoinConsumeNew"), ElementsAre(Has(R"({"coinItem":"hint1", "leftCoin":"75"})")));
    EXPECT_THAT(KeptRows(game, "LevelPass"),
                ElementsAre(Has(R"({"CustomsState":1, "sceneName":"normal", "levelNum":10, "InsightIncreaseNum":10,
                                    "TotalInsightNow":0})")))
        << "the row tells of the level won, and of its score before it was added to the total";

    for (const char* name : {"gh_level10", "enter_level_10", "firsthint", "gh_hint1_use1", "gh_hint1_coin",
                             "F72h_hint1use1", "passlevel10", "Level1pass_popup"}) {
        EXPECT_THAT(KeptEvents(game, "eventlog", name), SizeIs(1)) << name;
    }
    EXPECT_THAT(KeptEvents(game, "eventlog", "game_btn_hint_all"), ElementsAre(Has(R"({"cost_type":"normal"})")));
    EXPECT_THAT(KeptEvents(game, "eventlog", "levelwin_popup"), ElementsAre(Has(R"({"abslevel":"11"})")))
        << "the win panel opens after the advance";
    EXPECT_THAT(KeptEvents(game, "datasdk", "coinconsume"), ElementsAre(Has(R"({"coin":"25", "leveltype":"main"})")));
    // The order counts here: the level is entered before it is done, and the second event also
    // carries the number of hints used in between.
    EXPECT_THAT(KeptEvents(game, "datasdk", "trackLevel"),
                ElementsAre(Has(R"({"type":"levelin", "levelid":"10"})"),
                            Has(R"({"type":"leveldone", "levelid":"10", "result":"true", "hint1":"1"})")));
    EXPECT_THAT(KeptEvents(game, "social", "fb_mobile_rate"), SizeIs(1));
    EXPECT_EQ(game.Prefs()["oppropertyConsume"], 25);
}

TEST(Reporting, AVideo) {
    auto game = Launch(AtLevel(9));
    game.EnterLevel();
    // The video button is not there when the level opens but is offered only after a while, so the
    // test waits for just over a minute.
    game.Wait(61);
    game.Tap("GameTV");
    game.WaitForWindow("GiftDialog.prefab");
    game.Wait(1);

    // The one video leaves two rows, in this order: the first without a reward to check, the
    // second with the 25 coins paid.
    EXPECT_THAT(KeptRows(game, "GetChance"),
                ElementsAre(Has(R"({"Status":1})"), Has(R"({"Status":2, "RewardQuantity":25})")));
    EXPECT_THAT(KeptRows(game, "RewardAD"), ElementsAre(Has(R"({"ingame_position":"game_rewarded_video"})")));
    EXPECT_THAT(KeptRows(game, "ad_video_complete"), ElementsAre(Has(R"({"levelNum":"9", "ecpm":"12.5"})")));
    EXPECT_THAT(KeptRows(game, "getreward_new"), ElementsAre(Has(R"({"source":"game_rewarded_ad", "getCoin":25})")));

    for (const char* name : {"ad_gameplay", "ad_gameplay_played", "video_complete", "watch_video_1",
                             "ad_income_step_10", "F72h_rewardtimes1"}) {
        EXPECT_THAT(KeptEvents(game, "eventlog", name), SizeIs(1)) << name;
    }
    // The revenue of one view is the rate per thousand views divided by a thousand: 12.5 / 1000 =
    // 0.0125.
    EXPECT_THAT(KeptEvents(game, "eventlog", "ads_adview_7d"), ElementsAre(Has(R"({"af_revenue":0.0125})")));
    std::string steps;
    // Joining the steps into one string checks their order, their number and their repeats in a
    // single comparison. Events from other places that offer a video are passed over, as they
    // would mix their steps into this button's.
    for (const json& event : KeptEvents(game, "datasdk", "ad_rewardvideo")) {
        if (event["adress"] == "main_game_video") steps += event["step"].get<std::string>();
    }
    EXPECT_EQ(steps, "011234") << "this button's click counts once when asked for and once when the video starts";
}

TEST(Reporting, APurchase) {
    auto game = Launch(AtLevel(3).WithCoins(100));
    game.WaitForHome();
    game.Tap("RubyBalance");
    game.Tap("pemmle.coins1/Buy");
    game.Tap("Confirm");
    game.WaitForWindow("ShopSuccessDialog.prefab");
    game.Wait(1);

    // The balance is reported from before and after the purchase: 100 + 240 = 340. The 240 appears
    // again below as the reward.
    EXPECT_THAT(KeptRows(game, "UserBuyNew"), ElementsAre(Has(R"({"leftCoin":100, "buyLeftCoin":340, "payTimes":1})")));
    EXPECT_THAT(KeptRows(game, "UserBuy"), ElementsAre(Has(R"({"item_price":"0.99", "is_fake":"0"})")));
    EXPECT_THAT(KeptRows(game, "UserPayInfo"), ElementsAre(Has(R"({"money":"0.99"})")));
    EXPECT_THAT(KeptRows(game, "getreward_new"), ElementsAre(Has(R"({"source":"buy", "getCoin":240})")));

    for (const char* name : {"shop_popup", "shop_btn_click", "FirstPayItem", "free_change_pay", "free_change_pay_1",
                             "free_change_pay_2", "iapsuccess_popup", "buy_small_pack_72h"}) {
        EXPECT_THAT(KeptEvents(game, "eventlog", name), SizeIs(1)) << name;
    }
    EXPECT_THAT(KeptEvents(game, "eventlog", "buyiap"), ElementsAre(Has(R"({"remaincoins":"100", "maxpay":"0.99"})")));
    EXPECT_THAT(KeptEvents(game, "eventlog", "FBLogPurchase"), ElementsAre(Has(R"({"amount":"0.99"})")));
    // This sink takes the price in cents as a number, so the 0.99 that the others receive as text
    // becomes 99.
    EXPECT_THAT(KeptEvents(game, "datasdk", "logEventPurchase"), ElementsAre(Has(R"({"usdPrice":99, "price":99})")));
    EXPECT_THAT(KeptEvents(game, "social", "fb_mobile_content_view"), SizeIs(1));
}

TEST(Reporting, AFullQueueSurvivesASilentServerAndAKill) {
    constexpr int kRows = 200;
    const json row{{"table", "Tile_LevelPass"}, {"source", std::string(700, ' ')}};  // as long as a real one
    // The count and the value in parentheses build an array of 200 copies of the row; in braces
    // they would make an array of two elements. The queue is stored as text, here more than
    // 140,000 characters long, hence the dump.
    auto game = Launch(AtLevel(3).With("bq_retry_report_data", json(kRows, row).dump()));
    game.Send("fault /putMultipleData hang");
    game.EnterLevel();
    // The request has gone out and stays unanswered, and a single one is allowed, so the game must
    // not send the queue again while it waits.
    EXPECT_THAT(game.Requests("/putMultipleData"), SizeIs(1));
    EXPECT_THAT(KeptRows(game, "Tile_LevelPass"), IsEmpty());
    // The kill comes while the request is still open. The rows have not been confirmed, so they
    // must still be in the saved queue for the next start.
    game.Kill();

    game.Relaunch();
    game.EnterLevel();
    // The exact number rules out both rows lost with the kill and rows stored twice. The queue's
    // key must then be gone, or a later start would send them again.
    EXPECT_EQ(KeptRows(game, "Tile_LevelPass").size(), kRows);
    EXPECT_FALSE(game.Prefs().contains("bq_retry_report_data"));
}

}  // namespace
}  // namespace pemmle
