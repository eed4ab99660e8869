// What a player holds is stored by the act that earns or spends it, and never by a timer or a routine.
#include "data/models/data_manager.h"
#include "data/storage/pref_keys.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/deferred.h"
#include "engine/storage/prefs.h"
#include "events/fastrace/fast_race_data.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "framework/runtime/timer_trigger.h"
#include "framework/runtime/timers_manager.h"
#include "game/word/score_data.h"
#include "game/word/skill_data.h"
#include "monetization/store/currency_data.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A writer of what a player holds, and the stored key that it changes.
struct Writer {
    const char* holds;
    // Stored() reads this key as a whole number and Refused() searches the log for it, so it must
    // be spelt exactly as the store spells it.
    const char* key;
    // Runs as it stands in the act's own frame, or bound to the test and handed to a timer. It
    // must not wrap itself in an act, or the refusals could not be seen.
    std::function<void()> write;
};

// The order counts: Stored() answers in it, and the tests take before[0] for the coins and
// before[2] for the hints. Coins, hints and score are added to, by 50, 2 and 40, while the coins
// set aside and the prize are set to 30 and 60, so a second run changes only the first kind.
const std::vector<Writer> kWriters{
    {"the coin balance", "coins", [] { DataManager::CurrencyData().CreditBalance(50, RubyAniType::None, 0, false); }},
    {"the coins set aside", "TempCoin", [] { DataManager::CurrencyData().SetTempCoin(30); }},
    {"a hint count", "normalhint_remain_count", [] { DataManager::SkillData().AddNormalHintCount(2); }},
    {"the score", "All_PlayerScore", [] { DataManager::ScoreData().All_PlayerScore += 40; }},
    {"the race's prize", "FRPendingReward", [] { DataManager::FastRaceData().PendingReward = 60; }},
};

class HeldValues : public EngineTest {
protected:
    HeldValues() { DataManager::Clear(); }

    /// What each writer's key holds.
    static std::vector<int> Stored() {
        std::vector<int> stored;
        for (const Writer& writer : kWriters) stored.push_back(Prefs::GetInt(writer.key));
        return stored;
    }

    /// The refusals logged since the last call, each as the key that it names.
    std::vector<std::string> Refused() {
        // Taking the exceptions empties the log, so each call answers only for what came since the
        // last one. Keys come back in the order of the log, and an entry that names none of the
        // writers' keys adds nothing.
        std::vector<std::string> keys;
        for (const std::string& entry : TakeExceptions()) {
            for (const Writer& writer : kWriters) {
                // The comma closes the key, so that a longer key with the same beginning is not
                // taken for this one.
                if (entry.find(fmt::format("stored {},", writer.key)) != std::string::npos) keys.push_back(writer.key);
            }
        }
        return keys;
    }
};

TEST_F(HeldValues, ATimerOrARoutineThatStoresThemIsRefused) {
    struct Way {
        const char* name;
        // Takes the write by value, so that each way can move it into its own timer or queue.
        std::function<void(Action<>)> later;
    };
    // SetTimer is static and this manager is run by hand in the loop below, beside the frames that
    // move the other three ways.
    TimersManager timers;
    const std::vector<Way> ways{
        {"a delay", [](Action<> write) { Timer::Schedule(Loom::Current(), 0.1f, std::move(write)); }},
        {"a timer of ticks", [](Action<> write) { TimerTrigger(0.1f, std::move(write)).Run(); }},
        {"a callback timer", [](Action<> write) { TimersManager::SetTimer(0.1f, std::move(write)); }},
        {"the next frame", [](Action<> write) { Loom::QueueOnMainThread(std::move(write)); }},
    };
    DataManager::CurrencyData();  // a new player's coins are stored as the model is made
    const std::vector<int> before = Stored();
    for (const Way& way : ways) {
        // All five writes are waiting before the first frame runs, so one that is refused must not
        // swallow those behind it.
        for (const Writer& writer : kWriters) way.later({this, writer.write});
        // A timer that throws holds up the others until the next frame.
        for (int frame = 0; frame < 30; ++frame) {
            // A refusal leaves Execute as an exception, and the guard lets the loop go on. With
            // one refusal a frame, five writers need several frames beyond the wait of 0.1
            // seconds, which is why there are thirty rounds.
            Guarded([&] { timers.Execute(Time::kFrameTime); });
            Frames(1);
        }
        EXPECT_EQ(Stored(), before) << way.name;
        // Each key once and in the writers' order shows that every write was tried and refused.
        // The call also empties the log for the next way.
        EXPECT_THAT(Refused(),
                    ElementsAre("coins", "TempCoin", "normalhint_remain_count", "All_PlayerScore", "FRPendingReward"))
            << way.name;
    }
}

TEST_F(HeldValues, TheMarksOfPurchasesAndOfTheTournamentsPrizeAreRefusedToATimer) {
    // What is bought and not yet delivered, and the tournament's prize, its claim and the stars of the level in play.
    const std::vector<std::string_view> marks{
        "ShopBuyPendingListItem",        "TileShopBuyPendingListItem",  "ShopPendingReceiptList", "weekrank_is_claim",
        "weekrank_claim_fail_fb_record", "weekrank_end_fail_fb_record", "week_rank_progress_star"};
    for (std::string_view key : marks) {
        // The key is a view of a literal, so the copy in the lambda is still good when the timer
        // fires.
        Timer::Schedule(Loom::Current(), 0.1f, {this, [key] { UPlayerPrefs::SetString(key, "7"); }});
    }
    Pass(0.2f);
    // Taken once and kept, since a second call would find the log already emptied and the later
    // keys would fail.
    std::vector<std::string> refusals = TakeExceptions();
    for (std::string_view key : marks) {
        // Nothing has stored these keys before, so the mere presence of one would mean that the
        // timer's write got through.
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_TRUE(std::ranges::any_of(refusals, [&](const std::string& entry) {
            return entry.find(fmt::format("stored {},", key)) != std::string::npos;
        })) << key;
    }
}

TEST_F(HeldValues, EveryKeyMarkedAsHeldIsRefusedToATimerAndStoredByAnAct) {
    // The list comes from the code under test, so a key that is marked later is tried here without
    // a change to this test.
    const std::vector<std::string> held = Deferred::AllHeld();
    // A superset lets more keys be marked, but fails as soon as one of these loses its mark.
    EXPECT_THAT(held, testing::IsSupersetOf({
                          "coins", "normalhint_remain_count", "weekrank_star", "tiletimefreezepropcount",
                          "TileUserHeartCount", "TileNextGetFreeHeartTime",  // hearts and their regrowth
                          "unlocked_level", "level_progress",                // the word level reached
                          "TileGameCurLevelIndex", "TileGameMaxLevelIndex",  // the tile level reached
                          "TileGameLevelRewards", "TileGameOpenedGifts",     // and what it paid
                          "GetFacebookLoginGift", "FBPendingLoginGift",      // the sign-in gift
                          "FBLoginGiftClaim",                                // and its claim, until heard
                      }));
    auto stored = [&held] {
        std::vector<std::string> values;
        // The fallback "none" tells a key that was never stored from one that was, so a refused
        // write may not even create its key.
        for (const std::string& key : held) values.push_back(Prefs::GetString(key, "none"));
        return values;
    };
    const std::vector<std::string> before = stored();
    for (const std::string& key : held) {
        // The reference points into held, which is constant and outlives the timers, because
        // Pass() runs them before the test ends.
        Timer::Schedule(Loom::Current(), 0.1f, {this, [&key] { UPlayerPrefs::SetString(key, "7"); }});
    }
    Pass(0.2f);
    EXPECT_EQ(stored(), before);
    std::vector<std::string> refused;
    for (const std::string& entry : TakeExceptions()) {
        for (const std::string& key : held) {
            if (entry.find(fmt::format("stored {},", key)) != std::string::npos) refused.push_back(key);
        }
    }
    // Every held key must be named exactly once. The order is left open, as it is no part of the
    // rule.
    EXPECT_THAT(refused, testing::UnorderedElementsAreArray(held));

    Timer::Schedule(Loom::Current(), 0.1f, {this, [&] {
                                                // The act covers the writes for as long as this
                                                // object lives, here to the end of the callback. The
                                                // same kind of timer was refused above for want of
                                                // it.
                                                const Deferred::Act act("TimerIsTheAct");
                                                for (const std::string& key : held) UPlayerPrefs::SetString(key, "8");
                                            }});
    Pass(0.2f);
    EXPECT_EQ(stored(), std::vector<std::string>(held.size(), "8"));
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

TEST_F(HeldValues, TheActStoresThemAndSoDoesACallbackThatIsTheAct) {
    // Makes the model first, so that a new player's coins are already in the values read next and
    // do not pass for a change.
    DataManager::CurrencyData();
    const std::vector<int> before = Stored();
    // No frame runs between these writes and the check, so a store that waited for a later frame
    // would fail.
    for (const Writer& writer : kWriters) writer.write();
    EXPECT_THAT(Stored(), ElementsAre(before[0] + 50, 30, before[2] + 2, 40, 60)) << "in the act's own frame";

    // PostAct needs no act object in the callback: what it runs on the next frame counts as an act
    // of its own.
    for (const Writer& writer : kWriters) Loop::PostAct({this, writer.write});
    Frames(1);
    EXPECT_THAT(Stored(), ElementsAre(before[0] + 100, 30, before[2] + 4, 80, 60))
        << "news from outside, such as a stand-in's answer";

    Timer::Schedule(Loom::Current(), 0.1f, {this, [] {
                                                const Deferred::Act act("TimerIsTheAct");
                                                DataManager::CurrencyData().CreditBalance(5, RubyAniType::None, 0,
                                                                                          false);
                                            }});
    Pass(0.2f);
    // Two credits of 50 and this one of 5 make 105 above the start.
    EXPECT_EQ(Prefs::GetInt("coins"), before[0] + 105) << "a timer that is itself the act";
    EXPECT_THAT(Refused(), IsEmpty());
}

TEST_F(HeldValues, ARoutineStillStoresWhatAPlayerDoesNotHold) {
    Timer::Schedule(Loom::Current(), 0.1f, {this, [] {
                                                // With addValue false the balance itself is left
                                                // alone, so the call may run in a timer. Were it to
                                                // store the coins, the refusal would show in the
                                                // check at the end.
                                                DataManager::CurrencyData().CreditBalance(5, RubyAniType::None, 0,
                                                                                          /*ani=*/true,
                                                                                          /*addValue=*/false);
                                                UPlayerPrefs::SetInt("noviceguidance_bonus", 1);
                                            }});
    Pass(0.2f);
    EXPECT_EQ(Prefs::GetInt("noviceguidance_bonus"), 1) << "a seen mark";
    EXPECT_THAT(Refused(), IsEmpty()) << "counters that hear of coins stored before";
}

}  // namespace
}  // namespace pemmle
