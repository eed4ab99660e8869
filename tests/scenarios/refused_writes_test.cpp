// What the game does when its data folder stops taking writes: it says so once, plays on, and keeps what it had.
#include <SQLiteCpp/Database.h>

#include <optional>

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

TEST(RefusedWrites, AWinThatTheFolderRefusedIsSavedOnceItTakesWritesThoughAnotherProgramOpensTheSave) {
    auto game = Launch(AtLevel(8).WithCoins(200));
    game.EnterLevel();
    {
        Unwritable frozen(game.DataFolder());
        if (!frozen.Holds()) GTEST_SKIP() << Unwritable::kWhyNot;
        game.Solve();
        game.WaitForWindow(kNotice);
    }
    // Before the game tries again, another program opens the saved game to read it, and keeps it open.
    std::optional<SQLite::Database> reader;
    try {
        reader.emplace((game.DataFolder() / "prefs.db").string(), SQLite::OPEN_READONLY);
        reader->execAndGet("SELECT count(*) FROM prefs");
    } catch (const SQLite::Exception&) {
        // refused, while the game holds its file
    }
    game.Quit();
    reader.reset();
    EXPECT_THAT(game.LogLines("could not be saved"), testing::IsEmpty());
    game.Relaunch();
    game.WaitForHome();
    EXPECT_TRUE(game.HasText("Level 9"));
}

}  // namespace
}  // namespace pemmle
