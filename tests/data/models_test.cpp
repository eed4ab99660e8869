// The player's data: the models' lifetimes, level progress, the daily reset and the test groups.
#include "app/game_parts.h"
#include "data/config/ab_testing.h"
#include "data/config/constant_data.h"
#include "data/config/sheets.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/models/process_data.h"
#include "engine/core/log_output.h"
#include "engine/storage/prefs.h"
#include "framework/utils/date_time.h"
#include "game/flow/reset_per_day_command.h"
#include "game/word/game_level_data.h"
#include "game/word/word_data.h"
#include "support/engine_test.h"
#include "ui/guides/guide_data.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;

class Models : public EngineTest {
protected:
    // Drops the models that an earlier test may have left, so that the first access reads the
    // store.
    Models() { DataManager::Clear(); }

    // Jumps by the difference between the wanted local time, turned into UTC, and now. The
    // difference may be negative, so the clock can also be set back.
    static void SetClock(const DateParts& local) { Time::Jump(Time::ToUtc(MakeTime(local)) - Time::UtcNow()); }

    // Plays a start of the game at the given local time. The clock must be set before the models
    // are dropped and the reset runs, since the reset compares the new date with what the fresh
    // models read from the store.
    static PlayerData& StartAt(const DateParts& local) {
        SetClock(local);
        DataManager::Clear();
        ResetPerDayCommand().Execute();
        return DataManager::PlayerData();
    }

    // Stores both halves of the daily board, the level's progress in its model and the extra words
    // under their own key.
    static void StoreDailyProgress() {
        DataManager::LevelData().SetDailyLevelProgress({"101"});
        UPlayerPrefs::SetString("Extra_prefixDaily", "TEA");
    }
    // True while either half is left, so a test that expects false demands that both are gone.
    static bool HasDailyProgress() {
        return !DataManager::LevelData().DailyLevelProgress().empty() || UPlayerPrefs::HasKey("Extra_prefixDaily");
    }
};

TEST_F(Models, ARestartReadsTheStoreAgainButKeepsTheProcessState) {
    PlayerData& before = DataManager::PlayerData();
    before.LoginDays = 3;
    DataManager::ProcessData().dailyGetStar = 2;
    // Written past the living model, which goes on saying 3. Only a model made after the Clear()
    // reads the 8.
    Prefs::SetInt("player_login_days", 8);

    DataManager::Clear();
    EXPECT_EQ(DataManager::PlayerData().LoginDays(), 8);
    EXPECT_EQ(DataManager::ProcessData().dailyGetStar, 2);
    EXPECT_EQ(before.LoginDays(), 3) << "a caller's reference lasts to the end of the frame";
}

struct SelfReferringModel : Tracked {
    // Asks its own slot while it is still being set up. The slot must already hold the model at
    // this point, or the request would make another one, and that one another, without end.
    void Initialize() { seenWhileInitializing = &ModelSlot<SelfReferringModel>()(); }
    SelfReferringModel* seenWhileInitializing = nullptr;
};

TEST_F(Models, AModelFindsItselfWhileItIsSetUpAndFallsSilentWhenDropped) {
    // The handle does not keep the model alive: it turns false once Clear() has dropped it.
    Ref model = ModelSlot<SelfReferringModel>()();
    EXPECT_EQ(model->seenWhileInitializing, model.Get());
    DataManager::Clear();
    EXPECT_FALSE(model);
}

TEST_F(Models, StoredValuesOfTheWrongKindNeverStopAStart) {
    using Spoil = void (*)(const std::string&);
    const std::pair<const char*, Spoil> spoilers[] = {
        {"unreadable text", [](const std::string& key) { Prefs::SetString(key, "{junk"); }},
        {"a whole number", [](const std::string& key) { Prefs::SetInt(key, 0); }},
        {"a fraction", [](const std::string& key) { Prefs::SetFloat(key, 0.5f); }},
    };
    for (auto [what, spoil] : spoilers) {
        SCOPED_TRACE(what);
        Prefs::DeleteAll();
        DataManager::Clear();
        MakeDataModels();
        // An ordinary first start and the draw of a test group fill the store, so that there are
        // real keys to spoil.
        StartAt({2024, 3, 5});
        ABTestingCommand().Execute();
        for (const auto& [key, value] : Prefs::Entries(Prefs::All())) spoil(key);

        DataManager::Clear();
        MakeDataModels();
        // With a sound store this second day would count as login day 2. A 1 shows that the spoilt
        // count was read as 0 and the start then added its one.
        EXPECT_EQ(StartAt({2024, 3, 6}).LoginDays(), 1);
        EXPECT_EQ(DataManager::LevelData().CurrentAbsUnlockLevel(), 1);
    }
}

TEST_F(Models, TheStreakFollowsCalendarDates) {
    struct Start {
        DateParts at;
        int streak, longest, loginDays;
    };
    // The rows share one store and build on each other, so their order matters. From 23:50 to
    // 00:30 is only 40 minutes, yet the date changes and the streak grows to 2. The step back to
    // 25 December adds a login day but leaves the streak at 3. In the leap year 2024, 24 December
    // is day 359, just as 25 December was in 2023, so comparing days of the year without the year
    // would see no change.
    const Start starts[] = {
        {{2023, 12, 30, 23, 50}, 1, 1, 1}, {{2023, 12, 31, 0, 30}, 2, 2, 2},  // past midnight
        {{2023, 12, 31, 18}, 2, 2, 2},     {{2024, 1, 1, 23}, 3, 3, 3},       // New Year
        {{2023, 12, 25}, 3, 3, 4},                                            // the clock was set back
        {{2024, 12, 24}, 1, 3, 5},                                            // the same day of another year
    };
    for (const auto& [at, streak, longest, loginDays] : starts) {
        SCOPED_TRACE(FormatTime(MakeTime(at)));
        PlayerData& player = StartAt(at);
        EXPECT_EQ(player.LoginConsecutiveDays(), streak);
        EXPECT_EQ(player.MaxLoginConsecutiveDays(), longest);
        EXPECT_EQ(player.LoginDays(), loginDays);
    }
    // The first start's time stays, although a later row set the clock to an earlier date.
    EXPECT_EQ(DataManager::PlayerData().InstallAppTime(), MakeTime(starts[0].at));
}

TEST_F(Models, ANewDayClearsTheDailyBoardButNotTheClassicOne) {
    PlayerData& player = StartAt({2024, 3, 5, 20});
    player.VideoShowTimes = 4;
    player.CompleteLevelPerDay = 6;
    player.SetExtraWords("Extra_prefixClassic", {{"EAT", "ATE"}});
    StoreDailyProgress();

    // Three hours later on the same date, nothing may be reset.
    EXPECT_EQ(StartAt({2024, 3, 5, 23}).VideoShowTimes(), 4);
    EXPECT_TRUE(HasDailyProgress());

    // Only five hours after the first start, but past midnight, which is enough for the board and
    // the count of videos.
    PlayerData& nextDay = StartAt({2024, 3, 6, 1});
    EXPECT_FALSE(HasDailyProgress());
    EXPECT_EQ(nextDay.VideoShowTimes(), 0);
    EXPECT_EQ(nextDay.CompleteLevelPerDay(), 6) << "this one waits for a gap of 24 hours";
    EXPECT_THAT(nextDay.GetExtraWords("Extra_prefixClassic"), testing::ElementsAre("EAT", "ATE"));
    // This start comes 25 hours after the last one, so the gap of 24 hours is now reached.
    EXPECT_EQ(StartAt({2024, 3, 7, 2}).CompleteLevelPerDay(), 0);
}

TEST_F(Models, AnOlderStreakIsTakenOverOnce) {
    // The old key has to be in place before the model is first made, since that is when it is
    // taken over.
    Prefs::SetInt("VexlyPlayerContinueLoginDays", 6);
    EXPECT_EQ(DataManager::PlayerData().LoginConsecutiveDays(), 6);
    // A value of the model's own now stands in the store, and the restart must prefer it to the
    // old 6.
    DataManager::PlayerData().LoginConsecutiveDays = 1;
    DataManager::Clear();
    EXPECT_EQ(DataManager::PlayerData().LoginConsecutiveDays(), 1);
}

TEST_F(Models, TheSaveDateNeverStepsBack) {
    SetClock({2024, 3, 5, 12});
    for (auto [stored, expected] :
         {std::pair{"2024-03-04", "2024-03-05"}, {"2024-03-12", "2024-03-12"}, {"soon", "2024-03-05"}}) {
        // The call with a text puts that text in place of whatever date the case before has left,
        // even when it is no date at all.
        DataManager::PlayerData().UpdateSaveDate(stored);
        // The call without a text brings the date up to today, 5 March. It replaces the 4th and
        // the unreadable text, but leaves the 12th, which lies ahead of the clock.
        DataManager::PlayerData().UpdateSaveDate();
        EXPECT_EQ(Prefs::GetString("SD_SaveDate"), expected);
    }
}

TEST_F(Models, UnlockedLevelsAreNumberedAndStoredTwice) {
    Prefs::SetInt("unlocked_world", 2);
    Prefs::SetInt("unlocked_sub_world", 4);
    LevelData& levels = DataManager::LevelData();
    EXPECT_EQ(levels.BaseDynamicLevel(), 247);
    // The store keeps one less than the number that the model gives, 246 for 247.
    EXPECT_EQ(Prefs::GetInt("unlocked_maplevel"), 246);
    EXPECT_EQ(Prefs::GetInt("next_locked_level"), 1);

    levels.UnlockedLevel = 17;
    // The level counts on from the subworld's base: 247 + 17 = 264.
    EXPECT_EQ(levels.CurrentAbsUnlockLevel(), 264);
    EXPECT_EQ(Prefs::GetInt("new_unlocked_level"), 17);

    levels.CurrentLevel = 11;
    EXPECT_TRUE(levels.IsSubWorldLastLevel());
    // The same level 11 is the last one in the subworld before and not in this one, so the answer
    // depends on the subworld as well as the level.
    levels.CurrentSubWorld = 1;
    EXPECT_FALSE(levels.IsSubWorldLastLevel());
}

TEST_F(Models, TheDailyLevelFollowsTheTutorialAndThenTheCalendar) {
    LevelData& levels = DataManager::LevelData();
    levels.gameMode = LevelData::GameMode::Daily;
    // The index is worked out by LoadGameLevel() from the clock and the mode, so it must be read
    // after the load and not before.
    auto indexOn = [&](const DateParts& date) {
        SetClock(date);
        DataManager::gameLevelData().LoadGameLevel();
        return levels.DailyLevelIndex();
    };
    EXPECT_EQ(indexOn({2019, 1, 1}), 0);
    // Each step of the tutorial is set between two loads of the same date, so the change from 0 to
    // 1 and then to 20 comes from the tutorial alone.
    DataManager::GuideData().newDailyGuideStep = 5;
    EXPECT_EQ(indexOn({2019, 1, 1}), 1);
    DataManager::GuideData().dailyGuideLevelIndex = 5;
    EXPECT_EQ(indexOn({2019, 1, 1}), 20);
    // A date before the calendar begins gives 0 and not a negative index. The later date below
    // gives 14, less than the 20 of 2019, so the index does not simply grow with the days.
    EXPECT_EQ(indexOn({2018, 6, 1}), 0);
    EXPECT_EQ(indexOn({2021, 10, 14}), 14);

    StoreDailyProgress();
    // Called for its effect only. The load at 23:59 falls on the date of the one before and keeps
    // the progress, while the load two minutes later falls on the next date and clears it.
    indexOn({2021, 10, 14, 23, 59});
    EXPECT_TRUE(HasDailyProgress());
    indexOn({2021, 10, 15, 0, 1});
    EXPECT_FALSE(HasDailyProgress()) << "yesterday's progress would lie over today's board";
}

TEST_F(Models, OnlyTheSubworldAskedForLastIsServed) {
    std::vector<int> answered;
    auto load = [&](int world, int subWorld) {
        // Notes which subworld is answered at the moment of the answer, so the list shows the
        // order as well as the count.
        DataManager::LoadLevel(world, subWorld, {this, [&, subWorld] { answered.push_back(subWorld); }});
    };
    load(0, 1);
    Frames();
    // Subworld 2 is still loading when subworld 1 is asked for again. Being loaded already, 1
    // answers within the call, and the late arrival of 2 must then stay unanswered.
    load(0, 2);
    load(0, 1);
    EXPECT_THAT(answered, testing::ElementsAre(1, 1)) << "a loaded subworld answers at once";
    Frames();
    EXPECT_THAT(answered, testing::ElementsAre(1, 1));
    EXPECT_TRUE(DataManager::GetGameLevel(0, 1, 17));
    // The subworld's levels run from 0 to 17, and an index past the last gives nothing instead of
    // failing.
    EXPECT_FALSE(DataManager::GetGameLevel(0, 1, 18));

    // Empties what was told to the player before, so that the single message counted below belongs
    // to the missing file.
    Log::TakeToldPlayer();
    load(9999, 3);
    Frames();
    EXPECT_EQ(answered.size(), 2u) << "a missing file is not answered, but named to the player";
    EXPECT_FALSE(DataManager::GetGameLevel(9999, 3, 0));
    EXPECT_FALSE(DataManager::CanLoadLevel(9999, 3));
    EXPECT_TRUE(DataManager::CanLoadLevel(0, 1));
    std::vector<Log::Told> told = Log::TakeToldPlayer();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0].message, testing::HasSubstr("level_9999_3.txt is missing"));
}

TEST_F(Models, TheTestGroupIsDrawnAgainOnlyWhileThePlayerIsNew) {
    auto& testing = DataManager::ABTestingData();
    // Until the command has run once, the player belongs to neither group.
    EXPECT_EQ(testing.GroupAB(), "Old");
    auto groupsOfManyStarts = [&] {
        std::set<std::string> groups;
        // Thirty starts are enough to meet both groups: if each is equally likely, all thirty fall
        // into one only once in 2^29 runs, about 537 million.
        for (int start = 0; start < 30; ++start) {
            ABTestingCommand().Execute();
            groups.insert(testing.GroupAB());
        }
        return groups;
    };
    EXPECT_EQ(groupsOfManyStarts(), (std::set<std::string>{"A", "B"}));

    // With a level unlocked the player is no longer new, so the 50 set next has to survive every
    // start and keep the group at B.
    DataManager::LevelData().UnlockedLevel = 1;
    testing.RandId = 50;
    EXPECT_EQ(groupsOfManyStarts(), std::set<std::string>{"B"});
    // A stored number must lie below 100. This one does not, so it is drawn again even for a
    // player who is no longer new.
    testing.RandId = 100;
    ABTestingCommand().Execute();
    EXPECT_LT(testing.RandId(), 100);
}

TEST_F(Models, TheGroupsDecideWhichFeaturesAreOpen) {
    // The first character decides: 9f and 8f differ in nothing else and land in different groups.
    // An empty id falls to group A.
    for (const char* id : {"", "9f", "a0"}) EXPECT_EQ(ABGroupData::GroupOfId(id), UserGroup::UserA) << id;
    for (const char* id : {"0f", "8f"}) EXPECT_EQ(ABGroupData::GroupOfId(id), UserGroup::UserB) << id;

    // Closes the feature for group B in both sheets by changing the loaded row itself. Group A
    // keeps its shipped value, so the group alone makes the difference below.
    for (auto sheet : {Sheets::kFunctionsA, Sheets::kFunctionsB}) sheet->Find(&FunctionConfig_Data::ID, 1)->B = 0;
    EXPECT_FALSE(ConstantData::IsFunctionOpen(E_FunctionConfig::E_TileGame));
    // 49 is the last number of group A and 50 the first of group B.
    DataManager::ABTestingData().RandId = 49;
    EXPECT_TRUE(ConstantData::IsFunctionOpen(E_FunctionConfig::E_TileGame));
    DataManager::ABTestingData().RandId = 50;
    EXPECT_FALSE(ConstantData::IsFunctionOpen(E_FunctionConfig::E_TileGame));
}

TEST_F(Models, ACustomerHasATagAndWholeDaysBetweenPurchases) {
    BusinessData& business = DataManager::BusinessData();
    // The tag is matched with its letter case, so Pay_High is as unknown as new_tag, and an
    // unknown tag is worth 0.
    for (auto [tag, value] : {std::pair{"pay_high", 8}, {"Pay_High", 0}, {"new_tag", 0}}) {
        business.PlayerTag = tag;
        EXPECT_EQ(business.PlayerTagValue(), value) << tag;
    }
    // 71 hours are 2 days and 23 hours. The days are cut down and not rounded, so 2 is stored.
    Time::Jump(71h);
    DataManager::Clear();
    DataManager::BusinessData().SubPlayerPayDistance();
    EXPECT_EQ(Prefs::GetInt("playerDistanceInTwoPay"), 2);
}

TEST_F(Models, APriceIsTheShopsTextWhenItIsANumberAndOtherwiseZeroAndReported) {
    std::vector<std::string> failures;
    BusinessData::priceFailed.Add({this, [&](const std::string& failure) { failures.push_back(failure); }});
    const BusinessData& business = DataManager::BusinessData();
    EXPECT_EQ(business.GetPrice("pemmle.offer1"), 0) << "no shop, no product";
    EXPECT_THAT(failures, testing::ElementsAre("GetPrice_IapItems_NUll"));

    // Stands in for the shop with its three possible answers: a number, a text that is no number,
    // and no product at all.
    BusinessData::dollarPriceOf = [](const std::string& productId) -> std::optional<std::string> {
        if (productId == "priced") return "1.99";
        if (productId == "unreadable") return "abc";
        return std::nullopt;
    };
    struct Case {
        const char* productId;
        float price;
        const char* text;
        std::vector<std::string> failures;
    };
    for (const auto& each : {Case{"priced", 1.99f, "1.99", {}}, Case{"unreadable", 0, "0", {"GetPrice_Not_Right"}},
                             Case{"unknown", 0, "0", {"GetPrice_IapItems_NUll"}}}) {
        // Starts each case with an empty list, which both price calls then share. One entry after
        // two calls shows that only one of them reports.
        failures.clear();
        EXPECT_FLOAT_EQ(business.GetPrice(each.productId), each.price) << each.productId;
        EXPECT_EQ(business.GetStringPrice(each.productId), each.text) << each.productId;
        EXPECT_EQ(failures, each.failures) << each.productId << ": the text is never reported";
    }
}

}  // namespace
}  // namespace pemmle
