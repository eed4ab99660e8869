// What the game does when its data folder stops taking writes: it says so once, plays on, and keeps what it had.
#include "support/scenario.h"
#include "support/unwritable.h"

namespace pemmle {
namespace {

constexpr char kNotice[] = "PlayerNotice.prefab";

TEST(RefusedWrites, AFolderThatStopsTakingWritesEndsNothingAndLosesNothing) {
    auto game = Launch(AtLevel(8).WithCoins(200));
    game.EnterLevel();
    {
        Unwritable frozen(game.DataFolder());
        if (!frozen.Holds()) GTEST_SKIP() << Unwritable::kWhyNot;
        // The win is written to the saved game and reported to the server, and both refuse it.
        game.Solve();
        game.WaitForWindow(kNotice);
        EXPECT_TRUE(game.HasText("cannot be saved"));
        EXPECT_TRUE(game.HasText(game.DataFolder().string()));
        game.Tap("OK");
        game.WaitForWindowToClose(kNotice);
        game.WaitUntil("the win panel", [&] { return game.HasButton("ClaimButton") || game.HasButton("NextBtn"); });
        game.GoOn();
        game.Wait(5);
        EXPECT_FALSE(game.HasWindow(kNotice)) << "one cause, one notice";
    }
    game.WaitForText("saved again");
    game.Relaunch();
    game.WaitForHome();
    EXPECT_TRUE(game.HasText("Level 9"));
}

}  // namespace
}  // namespace pemmle
