// What a won level pays, worked out before the win panel shows it.
#include <gtest/gtest.h>

#include "game/flow/win_settlement.h"

namespace pemmle {
namespace {

// Stars, score, coins and level counts all differ, so a value that ends up in the wrong field
// shows. With 1000 points before and 40 from the level, a paid win ends at 1040.
constexpr WinTally kTally{.levelStars = 6,
                          .levelScore = 40,
                          .scoreBefore = 1000,
                          .extraWordCoins = 3,
                          .unlockedLevel = 7,
                          .levelCount = 18,
                          .videoAllowed = true};

TEST(WinSettlement, OnlyTheNewestLevelPays) {
    struct Case {
        const char* what;
        WonLevel won;
        int stars, bonusCoins, scoreAfter, chestCoins;
        bool offersVideo;
    };
    // Flags that are not named are false, so both replays lack newest and pay nothing, whatever
    // else is set. Stars need a tournament on top, the 25 chest coins and the video need the end
    // of a subworld, and the extra word coins come with any newest win.
    for (const Case& c : {
             Case{"a classic win", {.newest = true}, 0, 3, 1040, 0, false},
             Case{"a tournament win", {.newest = true, .tournament = true}, 6, 3, 1040, 0, false},
             Case{"a subworld's last level", {.newest = true, .subworldEnd = true}, 0, 3, 1040, 25, true},
             Case{"a replay", {.tournament = true}, 0, 0, 1000, 0, false},
             Case{"a replayed last level", {.subworldEnd = true}, 0, 0, 1000, 0, false},
         }) {
        WinSettlement paid = SettleWin(c.won, kTally);
        EXPECT_EQ(paid.stars, c.stars) << c.what;
        EXPECT_EQ(paid.bonusCoins, c.bonusCoins) << c.what;
        EXPECT_EQ(paid.scoreBefore, 1000) << c.what;
        EXPECT_EQ(paid.scoreAfter, c.scoreAfter) << c.what;
        EXPECT_EQ(paid.chestCoins, c.chestCoins) << c.what;
        EXPECT_EQ(paid.HasChest(), c.chestCoins > 0) << c.what;
        EXPECT_EQ(paid.offersVideo, c.offersVideo) << c.what;
    }
}

TEST(WinSettlement, AChestIsOfferedNoVideoWhenNoneMayBeShown) {
    WinTally tally = kTally;
    // Only the offer depends on this flag; the chest keeps its 25 coins.
    tally.videoAllowed = false;
    WinSettlement paid = SettleWin({.newest = true, .subworldEnd = true}, tally);
    EXPECT_EQ(paid.chestCoins, 25);
    EXPECT_FALSE(paid.offersVideo);
}

TEST(WinSettlement, AFinishedSubworldShowsItsBarFull) {
    struct Case {
        int unlockedLevel, levelCount, passed;
    };
    // An unlocked level of 0 means that the unlocking has moved on to the next subworld, so the
    // bar is full: 0 of 18 shows 18. Otherwise the number is taken as it is, 11 of 12. A subworld
    // without levels counts as 1 of 1, so the level count is never zero.
    for (auto [unlocked, count, passed] : {Case{7, 18, 7}, {0, 18, 18}, {0, 12, 12}, {11, 12, 11}, {0, 0, 1}}) {
        WinTally tally = kTally;
        tally.unlockedLevel = unlocked;
        tally.levelCount = count;
        WinSettlement paid = SettleWin({.newest = true}, tally);
        EXPECT_EQ(paid.levelsPassed, passed) << unlocked << " of " << count;
        EXPECT_EQ(paid.levelCount, std::max(count, 1)) << unlocked << " of " << count;
    }
}

}  // namespace
}  // namespace pemmle
