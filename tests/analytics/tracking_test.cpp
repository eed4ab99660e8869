// Tracking by the sheet, the tallies, level summaries and the word collector.
#include "analytics/player_facts.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/tracking/report_helper.h"
#include "analytics/tracking/user_track_manager.h"
#include "analytics/tracking/word_collector.h"
#include "app/game_parts.h"
#include "data/config/sheets.h"
#include "data/models/business_data.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "game/word/level_master.h"
#include "monetization/store/currency_data.h"
#include "monetization/store/purchase_data.h"
#include "reporting_test.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using namespace GlobalEvents;
using EventDispatcher::TriggerEvent;

// Gives the manager a sheet made up by the test in place of the shipped one, and lets it listen
// for as long as the fixture lives.
class UserTracking : public ReportingTest {
protected:
    /// Each row is "type,name,limit,target,property,services,lowest tag".
    void Track(const std::vector<std::string>& rows) {
        std::string csv =
            "EventType,EventName,LimitTime,TargetValue,Property,AndPlatform,AndUserTag,Id,IosPlatform,"
            "IosUserTag\n";
        // A row gives the first seven of the ten columns. The added commas leave Id and the two
        // iOS columns empty.
        for (const auto& row : rows) csv += row + ",,,\n";
        *Sheets::kUserTrack = UserTrackConfig(csv, "rows");
        // The player's tag: a row whose lowest tag is 100 still passes, and one that asks for 101
        // does not.
        UPlayerPrefs::SetInt("UTPreKey_UserTag", 100);
        manager.StartTrack();
    }

    UserTrackManager manager;
};

TEST_F(UserTracking, RowsAreFilteredByTagServicesAndName) {
    // The second row named "first" is dropped as a duplicate, "newer" asks for too high a tag, and
    // "nowhere" has no service switched on.
    Track({"2,first,,5,,1&0&1,100", "2,first,,5,,0&1,0", "2,newer,,5,,1,101", "2,nowhere,,5,,0&0&0,0",
           "2,second,,5,,0&1,0"});
    TriggerEvent(GEFirstEnterNewLevel, GameMode::Daily, 5);
    TriggerEvent(GEFirstEnterNewLevel, GameMode::Classic, 5);
    // Last has to come before Sent, which empties the record. 0x1010 joins the first and third
    // services of 1&0&1. Had the duplicate row won, its 0&1 would give 0x10000, as it does for
    // "second".
    EXPECT_EQ(Last("first").args["platforms"], 0x1010);
    EXPECT_EQ(Last("second").args["platforms"], 0x10000);
    EXPECT_EQ(Sent(), (Names{"first", "second"}));
}

TEST_F(UserTracking, ALimitHoldsBackAWinButNotAnEntry) {
    // The limit is in hours, and -1 means none. After a jump of 24 h the win with a limit of 24 is
    // held back, while the entry with the same limit still fires.
    Track({"2,enter,24,5,,1,0", "3,win,24,5,,1,0", "3,any_time,-1,5,,1,0"});
    // 63.8 billion seconds from year 1 falls in 2022. A count from 1970 would be near 1.7 billion
    // and fail here.
    EXPECT_GT(UPlayerPrefs::GetLong("UTPrefKey_Install_App_Local_Tick"), 63'800'000'000) << "seconds since year 1";
    Time::Jump(24h);
    TriggerEvent(GEFirstEnterNewLevel, GameMode::Classic, 5);
    TriggerEvent(GECompleteNewLevel, GameMode::Classic, 5);
    EXPECT_EQ(Sent(), (Names{"enter", "any_time"}));
}

TEST_F(UserTracking, CountsFireWhenTheyCrossTheirTarget) {
    // Stored before tracking starts, so that the manager meets unreadable counts. They have to
    // read as none instead of stopping it.
    UPlayerPrefs::SetString("UTPreKey_UseProps", "{damaged");
    Track({"4,coins100,,100,10000,1,0", "4,coins200,,200,10000,1,0", "4,hints2,,2,10001,1,0", "5,videos2,,2,1,1,0"});
    // The sums are 30 and 180, which cross 100 but not 200. The 20 that follow make exactly 200,
    // and reaching the target is enough.
    for (int coins : {30, 150}) DataManager::CurrencyData().OnDeBalanced(coins);
    EXPECT_EQ(Sent(), Names{"coins100"});
    DataManager::CurrencyData().OnDeBalanced(20);
    // Hints and videos both have a target of 2, so the third round shows that a crossed target
    // does not fire again. Only videos of kind 1 count for the row: if kind 0 counted too,
    // "videos2" would fire in the first round, ahead of "hints2".
    for (int i = 0; i < 3; ++i) {
        TriggerEvent(GEUseProp, {.propId = 10001});
        TriggerEvent(Watched_Ad_Times, 0);
        TriggerEvent(Watched_Ad_Times, 1);
    }
    EXPECT_EQ(Sent(), (Names{"coins200", "hints2", "videos2"}));
}

TEST_F(UserTracking, SummedEcpmFiresAtEveryStep) {
    // A target of 0 would be a step of no width, so "never" must not fire. "twin" shares the
    // target of "step", and both have to fire.
    Track({"1,step,,50,,1,0", "1,twin,,50,,1,0", "1,never,,0,,1,0", "999,ads_adview_7d,168,0,,0&1,0"});
    // The 1000 is left out of the sum and raises no event of its own. 30 and 30 make 60, which
    // passes one step of 50 and leaves 10 over.
    for (float ecpm : {30.f, 1000.f, 30.f}) TriggerEvent(Watched_Ad, 1, ecpm);
    // Values go out divided by 1000: the step of 50 as 0.05, and the single advert of 30 as 0.03.
    EXPECT_FLOAT_EQ(Last("step").params["value"].get<float>(), 0.05f);
    EXPECT_EQ(Last("ads_adview_7d").params.dump(), R"({"af_revenue":0.03,"af_currency":"USD"})");
    EXPECT_EQ(Sent(), (Names{"ads_adview_7d", "ads_adview_7d", "step", "twin"}));

    Time::Jump(168h);
    // The 10 left over and these 90 make 100, which is two steps, where 90 alone would give one.
    // The advert row has passed its limit of 168 h and stays silent.
    TriggerEvent(Watched_Ad, 2, 90.f);
    EXPECT_THAT(Sent(), testing::UnorderedElementsAre("step", "step", "twin", "twin"));
}

TEST_F(UserTracking, APurchaseRowFiresAtExactlyItsCount) {
    Track({"6,second,,2,pack,1,0"});
    IapProductConfig_Data pack;
    pack.ProductID = "pack";
    // The event comes before the purchase is recorded, so it meets the number of earlier
    // purchases. The row fires when two are on record, and not again at three.
    for (int bought = 0; bought <= 3; ++bought) {
        TriggerEvent(BuyBuyProduct, pack);
        EXPECT_EQ(Sent(), bought == 2 ? Names{"second"} : Names{}) << bought;
        DataManager::ShopData().PurchaserSucceed("pack");
    }
}

TEST_F(UserTracking, ShuttingTwiceMakesNoModelAndARestartListensOnce) {
    Track({"2,enter,,5,,1,0"});
    manager.Shut();
    // Drops the models, so that the second Shut would have to make a new one if it reached for it.
    ReloadModels();
    manager.Shut();
    EXPECT_FALSE(DataManager::CurrencyData.Exists());

    manager.StartTrack();
    TriggerEvent(GEFirstEnterNewLevel, GameMode::Classic, 5);
    // One name, not two: the listeners of the first start are gone, and those of the second were
    // added once.
    EXPECT_EQ(Sent(), Names{"enter"});
}

TEST_F(UserTracking, TheShippedSheetHasEveryKindOfTargetUnderNamesOfItsOwn) {
    InstallGameParts();  // which prices the products
    std::set<int> types;
    std::set<std::string> names;
    for (const auto& row : Sheets::kUserTrack->dataList) {
        types.insert(row.EventType);
        // The insertion fails for a name already seen. Names have to be unique, since a second row
        // of the same name is dropped when tracking starts.
        EXPECT_TRUE(names.insert(row.EventName).second) << row.EventName;
        // Only a purchase row keeps a product id in Property, so only there does a price make
        // sense. An unknown product is priced "0".
        if (row.EventType != static_cast<int>(CommonOutputEventType::BuyProduct)) continue;
        EXPECT_NE(DataManager::BusinessData().GetStringPrice(row.Property), "0") << row.Property << " is not for sale";
    }
    // A superset, because the sheet may also hold types outside these six.
    EXPECT_THAT(types, testing::IsSupersetOf({1, 2, 3, 4, 5, 6}));
    manager.StartTrack();
    TriggerEvent(Watched_Ad, 1, 5.f);
    EXPECT_EQ(Sent(), Names{"ads_adview_7d"});
}

using Tallies = ReportingTest;

TEST_F(Tallies, APaidHintIsWorthItsPaymentAndARewardAllItsParts) {
    const PlayerFacts::Hints prices{50, 100, 280};
    // Two hints at 50 and the 30 coins make 130, since a reward is worth everything in it.
    EXPECT_EQ(PropData{.consume = false}.Add({.hint1 = 2, .coin = 30}, prices), 130);
    // For a spending the coins paid stand for the hint: 140, not the list price of 280. Without a
    // payment the list price counts.
    EXPECT_EQ(PropData{}.Add({.hint3 = 1, .coin = 140}, prices), 140);
    EXPECT_EQ(PropData{}.Add({.hint3 = 1}, prices), 280);
}

TEST_F(Tallies, AreKeptPerLevelAndForGoodAndReported) {
    StartSdk();
    // Damaged text in the store has to read as an empty tally. The empty reward after it is not
    // reported.
    UPlayerPrefs::SetString("prop_statistics_reward", "[not a tally");
    const auto& tallies = DataManager::PropStatisticsData;
    tallies().AddReward(RewardLocation::rate, {});
    EXPECT_EQ(Sent(), Names{});

    tallies().AddReward(RewardLocation::coin_word, {.coin = 5, .isInGame = true, .level = 56});
    // A new level starts the in-game tally again, so it holds 1 coin here, while the lasting total
    // holds 5 and 1.
    tallies().AddReward(RewardLocation::TileReward_ad, {.coin = 1, .isInGame = true, .level = 57});
    EXPECT_EQ(Last("getprop").params["source"], "TileReward_ad");
    EXPECT_EQ(tallies().Reward().inGame.coin, 1);

    tallies().AddConsume(ConsumeLocation::hint1, {.hint1 = 1, .coin = 25, .isInGame = true, .level = 57});
    EXPECT_EQ(UPlayerPrefs::GetInt("oppropertyConsume"), 25) << "counted once, and without the rewards";

    tallies().AddHouseReward({.key = 1, .furnitureId = 3, .furnitureCount = 2});
    // From here the values come from the store, which shows that each tally was saved as it was
    // added.
    ReloadModels();
    EXPECT_EQ(tallies().Reward().total.coin, 6);
    EXPECT_EQ(tallies().Consume().total.hint1, 1);
    EXPECT_EQ(tallies().HouseReward().furniture.value().at(3), 2);
}

using LevelSummaries = ReportingTest;

// Writes a scene of its own that holds nothing but the report component, so that the summaries are
// tested without the real level scene.
TEST_F(LevelSummaries, ComeBackOnlyInTheSceneOfTheirType) {
    Files::Write(folder / "assets/layouts/PlayScene1080P.scene.xml",
                 R"(<scene><object name="Reports"><ReportHelper/></object></scene>)");
    Assets::Mount(folder / "assets");
    PlayerData& player = DataManager::PlayerData();
    // Without a running LevelMaster the save does nothing, and the stored text stays empty.
    ReportHelper::SaveLevelData({.levelType = "main"});
    EXPECT_EQ(player.BiMainCompletelevel(), "") << "no level is running";

    Scenes::Load("PlayScene1080P");
    Frames(3);
    EXPECT_EQ(player.NotificationReported(), "true");
    LevelMaster running;
    LevelMaster::instance = running;
    ReportHelper::SaveLevelData({.levelType = "main", .spendtime = 95, .hint1 = 2, .buycoin = 240});
    // Saved last, yet the main summary is the one read back, because the scene decides which type
    // is looked up. The level number in the result was not given in the call.
    ReportHelper::SaveLevelData({.levelType = "daily", .spendtime = 1});
    const LevelSummary saved = ReportHelper::GetSavedLevelValue().value();
    EXPECT_EQ(std::tuple(saved.spendtime, saved.hint1, saved.buycoin, saved.level), std::tuple(95, 2, 240, 1));

    // Unreadable text gives no summary instead of an exception.
    player.BiMainCompletelevel = "{damaged";
    EXPECT_FALSE(ReportHelper::GetSavedLevelValue());
}

using WordCollection = EngineTest;

TEST_F(WordCollection, TakesNewUnhurriedWordsOfThreeLettersOnlyWhileOn) {
    WordCollector collector;
    collector.OnInit();
    collector.CollectReportWord("off");
    collector.SetCollecting(true);
    // Seconds since the offer before, and the word. "dog" and "eel" come too soon, "ox" is too
    // short and the second "cat" is known already. The first word needs no wait.
    const std::pair<float, const char*> offers[] = {{0, "cat"}, {0.3f, "dog"}, {0.4f, "eel"},
                                                    {1, "ox"},  {1, "cat"},    {1, "hen"}};
    for (auto [after, word] : offers) {
        // Time moves on before each offer, so the pause belongs to the word that follows it.
        collector.Update(after);
        collector.CollectReportWord(word);
    }
    EXPECT_THAT(collector.Words(), testing::ElementsAre("cat", "hen"));
}

TEST_F(WordCollection, ReadsItsRangesOfLevelsDaysAndHours) {
    // Pieces are split at the bar, and only pairs that rise from one number to a higher one count.
    // 5,5 and 9,7, the letter, the single 4 and the empty piece are skipped without stopping 11,12
    // behind them.
    const WordCollector collector({.ReportWordlistAbslevel = "1,2|5,5|9,7|x,3|4||11,12"});
    EXPECT_THAT(collector.Levels(), testing::ElementsAre(1, 2, 11, 12));
    // The dates and hours are the collector's defaults: 16 o'clock is inside and 18 is not, and 22
    // March is outside at an hour that would do in February.
    const std::pair<DateParts, bool> moments[] = {
        {{2018, 2, 1, 13}, true}, {{2018, 2, 1, 16}, true}, {{2018, 2, 1, 18}, false}, {{2018, 3, 22, 13}, false}};
    for (const auto& [moment, inside] : moments) {
        // The moments are written in local time, while the clock is set in UTC.
        Time::UseSteppedClock(Time::ToUtc(MakeTime(moment)));
        EXPECT_EQ(collector.IsInDate(), inside) << moment.day << " " << moment.hour;
    }
}

}  // namespace
}  // namespace pemmle
