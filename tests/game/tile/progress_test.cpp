// The tile game's calendar, hearts, progress and prices, without its screens.
#include <numeric>
#include <set>

#include "data/config/sheets.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/storage/u_player_prefs.h"
#include "events/activity/activity_manager.h"
#include "framework/events/event_key.h"
#include "framework/utils/date_time.h"
#include "framework/utils/x_utils.h"
#include "game/tile/flow/heart_manager.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/tile_game_open_manager.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Tests set up progress by writing the stored values directly and then let the managers read them,
// so the keys used here must match those of the game.
class TileProgress : public EngineTest {
protected:
    static TileGameManager& Manager() { return TileGameManager::Instance(); }

    /// The game starts and hears the server's time.
    static void Start() {
        // Init has to come first, so that the managers are ready when the time arrives.
        ActivityManager::Instance().Init();
        EventDispatcher::TriggerEvent(EventKey::E_GetServerTimeSuccess);
    }

    // Sets the current and the highest level together, so that the stored progress agrees with
    // itself.
    static void ReachLevel(int level) {
        UPlayerPrefs::SetInt("TileGameCurLevelIndex", level);
        UPlayerPrefs::SetInt("TileGameMaxLevelIndex", level);
    }

    // Stores a stock of hearts and the time at which the next is due, negative meaning overdue,
    // and lets Init read both. Init already credits what is overdue, so the count returned may be
    // higher than the one passed in. The manager is shared: a later call changes the object that
    // an earlier one returned.
    static HeartManager& HeartsAt(int count, std::chrono::minutes dueIn) {
        UPlayerPrefs::SetInt("TileUserHeartCount", count);
        UPlayerPrefs::SetString("TileNextGetFreeHeartTime",
                                FormatTime(Time::UtcNow() + dueIn, XUtils::DATETIME_FORMAT));
        HeartManager::Instance().Init();
        return HeartManager::Instance();
    }

    // Ticks the activity manager as often as 151 seconds of frames would, without running those
    // frames.
    static void RunTimedCheck() {
        Frames();
        for (int frame = 0; frame < 151 * Time::kFramesPerSecond; ++frame) ActivityManager::Instance().OnTimer();
    }
};

TEST_F(TileProgress, AWindowOpensFromItsStartUntilItsLastMinute) {
    TimeComponent window("2024-03-05 10:00:00", "2024-03-05 12:00:00", 60);
    EXPECT_TRUE(window.IsInStartupTime(window.startTime));
    // For the last 60 seconds the window can no longer be started but has not ended either. The
    // end itself still belongs to it; one second later it is over.
    EXPECT_FALSE(window.IsInStartupTime(window.endTime - 60s));
    EXPECT_FALSE(window.IsEnd(window.endTime));
    EXPECT_TRUE(window.IsEnd(window.endTime + 1s));
    // An end that cannot be read counts as past, so a broken row does not leave an activity open
    // for good.
    EXPECT_TRUE(TimeComponent("2024-03-05", "soon").IsEnd(Time::UtcNow()));
}

TEST_F(TileProgress, TheCalendarsHaveNoGapsAndOnlyNormalWeeksRollBack) {
    // Lists the values from 0 to pay_superhuge, which relies on the tags being numbered without
    // gaps and on that one being the highest.
    std::vector<int> everyTag(static_cast<int>(PlayerTagEnum::pay_superhuge) + 1);
    std::iota(everyTag.begin(), everyTag.end(), 0);
    for (auto sheet : {Sheets::kTileOpenA, Sheets::kTileOpenB}) {
        ASSERT_LE(ParseTime(sheet->First().OpenTime).value(), MakeTime({2024, 1, 1}));
        const TileOpenConfig_Data* before = nullptr;
        std::set<int> modes;
        for (const auto& row : sheet->dataList) {
            // About a week, with a day of leeway either way; that the weeks join exactly is
            // checked through the texts of their times below.
            const auto length = ParseTime(row.EndTime).value() - ParseTime(row.OpenTime).value();
            ASSERT_TRUE(length > 6 * 24h && length < 8 * 24h) << row.Id;
            ASSERT_TRUE(row.MapType != "1" || row.PlayMode == TilePlayMode::kNormal) << row.Id;
            // One wrong value here hides the game from the player.
            ASSERT_THAT(XUtils::TryParseListInt(row.UserType, ','), testing::IsSupersetOf(everyTag)) << row.Id;
            ASSERT_EQ(row.isWhiteList, 0) << row.Id;
            // The end of one row must equal the start of the next as text, so there is neither a
            // gap nor an overlap. The first row has no predecessor and passes.
            ASSERT_TRUE(!before || before->EndTime == row.OpenTime) << row.Id;
            // A change of mode needs a new map, and the next check demands a change each week, so
            // each row after the first has to start a new map.
            ASSERT_TRUE(!before || before->PlayMode == row.PlayMode || row.IsNewMap == 1) << row.Id;
            ASSERT_TRUE(!before || before->PlayMode != row.PlayMode) << row.Id;
            modes.insert(row.PlayMode);
            before = &row;
        }
        // The set is sorted, so this also relies on the modes being numbered in this order.
        EXPECT_THAT(modes, ElementsAre(TilePlayMode::kNormal, TilePlayMode::kFlip, TilePlayMode::kMahjong));
        // After the loop this is the last row of the sheet, which still owns it.
        EXPECT_GT(ParseTime(before->EndTime).value(), MakeTime({2040, 12, 31}));
    }
}

TEST_F(TileProgress, EveryRewardAndPackItemHasARowAndAPicture) {
    std::vector<std::string> lists;
    for (auto sheet :
         {Sheets::kTileLevelsA, Sheets::kTileLevelsB, Sheets::kTileFlipLevelsA, Sheets::kTileFlipLevelsB}) {
        // The rewards are gathered as texts first, so one loop can check them together with the
        // shop's packs and name the faulty list.
        for (const auto& row : sheet->dataList) lists.insert(lists.end(), {row.LevelReward, row.CheckpointReward});
    }
    for (const auto& row : Sheets::kTileShopA->dataList) lists.push_back(row.PropString);
    for (const std::string& list : lists) {
        for (auto [id, count] : XUtils::ParsePropListString(list)) {
            ASSERT_TRUE(TileConfigData::GetItemConfig(id) && TileConfigData::GetTileProp(id)) << list;
        }
    }
}

TEST_F(TileProgress, TheShopListsASinglePackOfEachPropBeforeTheBigPacks) {
    constexpr std::array kProps{19002, 19003, 19004, 19006, 19007, 19008, 19009, 19010, 19011};
    for (auto sheet : {Sheets::kTileShopA, Sheets::kTileShopB}) {
        const auto& rows = sheet->dataList;
        // More rows than props means that at least one big pack follows the singles; it also keeps
        // the comparison at the end meaningful.
        ASSERT_GT(rows.size(), kProps.size());
        std::vector<int> singles;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].ProductID);
            auto items = XUtils::ParsePropListString(rows[i].PropString);
            // The leading rows hold one prop each and repeat its id in GiftContent. The rows after
            // them hold several and carry -1 there.
            if (i < kProps.size()) {
                ASSERT_EQ(items.size(), 1u);
                EXPECT_EQ(rows[i].GiftContent, items.front().Id);
                singles.push_back(items.front().Id);
            } else {
                EXPECT_EQ(rows[i].GiftContent, -1);
                EXPECT_GT(items.size(), 1u);
            }
            EXPECT_LT(rows[i].Price, rows[i].OriginalPrice);
        }
        // The singles may stand in any order, but each prop must appear exactly once.
        EXPECT_THAT(singles, testing::UnorderedElementsAreArray(kProps));
    }
}

TEST_F(TileProgress, AHeartComesEveryHalfHourAndIsCreditedOnce) {
    struct Case {
        int held;
        std::chrono::minutes dueIn;
        int then;
        std::chrono::minutes nextIn;
    };
    // Held 1 and due 65 minutes ago: hearts fell due 65, 35 and 5 minutes ago, which makes 4, and
    // the next comes in 25. A heart due this very minute counts already.
    for (auto [held, dueIn, then, nextIn] : {Case{0, 1min, 0, 1min},
                                             {0, 0min, 1, 30min},
                                             {0, -10min, 1, 20min},
                                             {0, -40min, 2, 20min},
                                             {1, -65min, 4, 25min}}) {
        HeartManager& hearts = HeartsAt(held, dueIn);
        hearts.CheckTime();
        // Init has credited the overdue hearts by now. Checking again, and crediting up to a
        // moment not later than now, must add nothing.
        hearts.CreditUpTo(Time::UtcNow() + std::min(dueIn, 0min));
        EXPECT_EQ(hearts.Count(), then) << dueIn.count();
        EXPECT_EQ(hearts.GetRewardTime(), Time::UtcNow() + nextIn) << dueIn.count();
    }
    // Refilling stops at 5 however long the player was away, but a stock already above that is not
    // cut down.
    EXPECT_EQ(HeartsAt(3, -9000min).Count(), 5);
    EXPECT_EQ(HeartsAt(7, -9000min).Count(), 7);
}

TEST_F(TileProgress, SpendingAHeartStartsAPeriodOnlyFromAFullStock) {
    // With a full stock the old due time means nothing: though 100 minutes past, it yields no
    // hearts. The first spending sets a new one 30 minutes ahead, and the second, 10 minutes
    // later, leaves it alone.
    HeartManager& hearts = HeartsAt(5, -100min);
    const UtcTime due = Time::UtcNow() + 30min;
    hearts.Consume();
    Time::Jump(10min);
    hearts.Consume();
    EXPECT_EQ(hearts.Count(), 3);
    EXPECT_EQ(hearts.GetRewardTime(), due);
}

TEST_F(TileProgress, APledgedHeartIsTakenAfterThoseEarnedWhileAway) {
    HeartManager::SetPledged(true);
    // Init settles the pledge, so it is set beforehand: 1 held and 2 earned in 40 minutes make 3,
    // less the pledged one. Clearing the flag keeps the same heart from being taken twice.
    EXPECT_EQ(HeartsAt(1, -40min).Count(), 2);
    EXPECT_FALSE(UPlayerPrefs::GetBool(TileKeys::PrepareUseHeart));
}

TEST_F(TileProgress, TheNextWeekStartsAFreshMapWithFullHearts) {
    Start();
    const int first = Manager().EventId();
    Manager().JoinActivity();
    ReachLevel(12);
    TileGameArchive::SetLevelInfo(1012);

    Time::Jump(7 * 24h);
    // One heart, with the next not yet due, so the full stock below can come from the new map
    // alone. It is written after the jump because the due time is relative to the clock.
    HeartsAt(1, 20min);
    RunTimedCheck();
    EXPECT_EQ(Manager().EventId(), first + 1);
    EXPECT_EQ(Manager().PlayMode(), TilePlayMode::kFlip);
    EXPECT_EQ(Manager().CurLevelIndex(), 1);
    EXPECT_EQ(TileGameArchive::GetCacheLevelInfo(), TileGameArchive::kNone);
    EXPECT_EQ(HeartManager::Instance().Count(), 5);
}

TEST_F(TileProgress, AnActivityOnAFinishedMapIsTakenOnlyWhileAGiftWaits) {
    Start();
    Manager().JoinActivity();
    // One past the last level means that the map is finished, while its gifts are still unopened.
    ReachLevel(Manager().EndLevelIndex() + 1);
    TileOpenConfig_Data row;
    row.Id = 5000;
    auto sequel = std::make_shared<TileGameActivity>(row, TimeComponent());

    Manager().ResetActivity(sequel);
    // The waiting gifts keep the manager on an activity; once they are marked as opened, the same
    // call leaves it without one.
    EXPECT_TRUE(Manager().IsActivityInitialize());
    for (int level : Manager().CheckPointGifts()) Manager().MarkGiftOpened(level);
    Manager().ResetActivity(sequel);
    EXPECT_FALSE(Manager().IsActivityInitialize());
}

TEST_F(TileProgress, PlayOnsGetDearerUpToTheFourth) {
    Start();
    const auto& prices = Manager().GetLevelConfig(1).PlayonCoin;
    EXPECT_EQ(Manager().GetLevelReplayCoin(0), prices[0]);
    // The price list is read at the number of play-ons so far, held at the fourth entry: 7 gives
    // prices[3].
    EXPECT_EQ(Manager().GetLevelReplayCoin(7), prices[3]);
    EXPECT_LT(prices[0], prices[3]);
}

TEST_F(TileProgress, InterstitialsComeSoonerForPlayersWhoDoNotPay) {
    struct Case {
        const char* tag;
        int level;
        int levelEnds;
        bool due;
    };
    // Two conditions must hold together. A free player needs level 4 and 1 finished level since
    // the last count; a high payer needs level 7 and 2. At level 3 or 6 even 9 do not help.
    for (auto [tag, level, levelEnds, due] : {Case{"user_free", 3, 9, false},
                                              {"user_free", 4, 1, true},
                                              {"highiap", 6, 9, false},
                                              {"highiap", 7, 1, false},
                                              {"highiap", 7, 2, true}}) {
        DataManager::BusinessData().PlayerTag = tag;
        ReachLevel(level);
        UPlayerPrefs::SetInt(TileKeys::InterCount, levelEnds);
        EXPECT_EQ(Manager().NeedShowInter(), due) << tag << level;
    }
}

TEST(TileVersions, AreComparedNumberByNumber) {
    // As text, 1.10.0 would sort before 1.9.3. Equal versions pass, and a fourth number on the
    // required one does not count against the player.
    EXPECT_TRUE(TileGameOpenManager::checkVersion("1.10.0", "1.9.3"));
    EXPECT_TRUE(TileGameOpenManager::checkVersion("1.2.3", "1.2.3.9"));
    EXPECT_FALSE(TileGameOpenManager::checkVersion("1.2.3", "1.2.4"));
}

TEST_F(TileProgress, AnOfferForNoCampaignIsAFaultOfTheSheetAndOneForAnUnknownCampaignIsNot) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Written().Add({this, [&](const LogEntry& entry) { lines.emplace_back(entry.level, entry.message); }});
    EXPECT_FALSE(TileGameOpenManager::isTargetCampaignId(""));
    // This entry matches without campaign data and writes no log line, so exactly two lines are
    // expected below.
    EXPECT_TRUE(TileGameOpenManager::isTargetCampaignId("9"));
    EXPECT_FALSE(TileGameOpenManager::isTargetCampaignId("101,102"));
    EXPECT_THAT(lines,
                ElementsAre(testing::Pair(LogLevel::Error, "tilegameopenmanager empty config"),
                            testing::Pair(LogLevel::Info, "tilegameopenmanager PrefsKey.AppsflyerCallBack empty")));
}

TEST_F(TileProgress, AWordLevelSetsOffAnActivityWhoseLevelsWrapRoundTheSheet) {
    ActivityManager::Instance().Init();
    UPlayerPrefs::SetInt("TileGameLevelProgressCache", 12);
    auto& row = Sheets::kTileNewOpen->First();
    // The row is changed in the sheet itself, so that the offer's start level is the one the
    // player has just reached.
    row.StartLevel = DataManager::LevelData().CurrentAbsUnlockLevel();
    auto& offers = TileGameOpenManager::Instance();
    // Adding only lines the activity up; showing it then makes it the manager's current one.
    offers.tryAddNewActivity();
    offers.tryShowActivity();

    ASSERT_EQ(Manager().EventId(), row.Id);
    std::vector<int> ids;
    for (const auto& level : Manager().GetAllLevelConfigs()) ids.push_back(level.id);
    // Five levels start at the cached 12; the sheet ends at 13, so the count goes on from 1.
    EXPECT_THAT(ids, ElementsAre(12, 13, 1, 2, 3));
    // The end is kept in whole seconds, so the present is rounded down before the hours of
    // LimitTime are added.
    EXPECT_EQ(Manager().EndDateTime(), std::chrono::floor<std::chrono::seconds>(Time::UtcNow()) + row.LimitTime * 1h);
}

}  // namespace
}  // namespace pemmle
