// What the game makes of damaged files on the player's machine: its own, and the saved game.
#include <gtest/gtest.h>

#include <fstream>

#include "support/scenario.h"
#include "support/temp_folder.h"
#include "support/tile_scenario.h"

namespace pemmle {
namespace {

namespace fs = std::filesystem;

constexpr char kNotice[] = "PlayerNotice.prefab";

/// A copy of the shipped assets, to spoil.
class SpoiltAssets {
public:
    // The shipped folder is only read; every change is made to the copy. The path is relative, so
    // the tests must run where "assets" can be found.
    SpoiltAssets() { fs::copy("assets", Root(), fs::copy_options::recursive); }

    void Remove(const fs::path& file) { fs::remove(Root() / file); }
    /// Every file in the folder whose name holds `part`.
    void RemoveMatching(const fs::path& folder, const std::string& part) {
        for (const auto& entry : fs::directory_iterator(Root() / folder)) {
            if (entry.path().filename().string().find(part) != std::string::npos) fs::remove(entry.path());
        }
    }
    // Half of a JSON file still exists and opens but no longer parses, which sets "cannot be read"
    // apart from "is missing".
    void CutInHalf(const fs::path& file) { fs::resize_file(Root() / file, fs::file_size(Root() / file) / 2); }
    // The stream is a temporary, so the text is written out and the file closed by the end of the
    // statement, before any game is launched. What the file held before is replaced.
    void Write(const fs::path& file, const std::string& text) { std::ofstream(Root() / file) << text; }

    // The setup holds only the path, so this object must outlive the game. The tests declare it
    // before the game, which is therefore destroyed first.
    LaunchSetup For(const LaunchSetup& setup) const { return setup.WithOption("--assets=" + Root().string()); }

private:
    fs::path Root() const { return folder / "assets"; }

    TempFolder folder;
};

// Reads in binary and through the stream buffer, so no byte is skipped or translated. A file that
// cannot be opened gives an empty string.
std::string BytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Closes what the player has been told, and the windows that then greet them.
void ReadNoticeAndSettle(RunningGame& game) {
    game.WaitForWindow(kNotice);
    game.Tap("OK");
    game.WaitForHome();
}

TEST(BadInput, ADamagedLevelFileIsNamedToThePlayerWhoStaysAtHome) {
    struct Case {
        const char* name;
        LaunchSetup player;
        const char* file;
        bool cut;
        const char* problem;
    };
    // Level 42 lies in the third file, level_0_2.txt, which begins at level 31; a new player needs
    // the first one, level_0_0.txt.
    const Case cases[] = {
        {"missing", AtLevel(42), "level_0_2.txt", false, "is missing"},
        {"cut", AtLevel(42), "level_0_2.txt", true, "cannot be read: [json.exception.parse_error"},
        {"someone new's", NewPlayer(), "level_0_0.txt", false, "is missing"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SpoiltAssets assets;
        const fs::path file = fs::path("levels") / each.file;
        each.cut ? assets.CutInHalf(file) : assets.Remove(file);
        auto game = Launch(assets.For(each.player));
        // The notice comes without a tap, already at the launch, and the player is at home behind
        // it.
        game.WaitForWindow(kNotice);
        EXPECT_EQ(game.Scene(), "Login");
        EXPECT_TRUE(game.HasText(fmt::format("The level file {} {}", each.file, each.problem)));
        ReadNoticeAndSettle(game);

        // Pressing Play must name the file again and lead back home, not into an empty level.
        game.Tap("Canvas/PlayButton");
        game.WaitForText(each.problem);
        ReadNoticeAndSettle(game);
        EXPECT_EQ(game.Scene(), "Login");
    }
}

TEST(BadInput, WinningIntoASubworldWhoseLevelFileIsMissingLeadsHome) {
    struct Case {
        // Level 30 is the last before level_0_2.txt and level 12 the last before level_0_1.txt, so
        // the win itself needs the missing file.
        int lastLevel;  // of the subworld before
        const char* file;
        const char* next;
        bool guided;  // the map's hand points at the new subworld, and the player taps it
    };
    const Case cases[] = {
        {30, "level_0_2.txt", "Level 31", false},
        {12, "level_0_1.txt", "Level 13", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        SpoiltAssets assets;
        assets.Remove(fs::path("levels") / each.file);
        auto game = Launch(assets.For(AtLevel(each.lastLevel)));
        game.EnterLevel();
        game.WinLevel();
        // The win window carries one button or the other, depending on the level.
        game.Tap(game.HasButton("ClaimButton") ? "ClaimButton" : "NextBtn");
        game.WaitForWindow("MapDialog.prefab");
        if (each.guided) {
            game.Tap("GuideMarker");
        } else {
            // Once the next subworld has unlocked, the map's way back leads on into it.
            game.WaitUntil("the map to close", [&] {
                // One press may come before the unlocking is done, so Back is repeated until the
                // map has gone.
                game.Back();
                game.Wait(1);
                return !game.HasWindow("MapDialog.prefab");
            });
        }
        game.WaitForText(fmt::format("{} is missing", each.file));
        game.WaitForScene("Login");  // not an empty level, nor the finished one
        ReadNoticeAndSettle(game);
        EXPECT_TRUE(game.HasText(each.next)) << "the win is kept";
    }
}

TEST(BadInput, AMissingDailyLevelIsNamedAndTheWayHomeStaysOpen) {
    SpoiltAssets assets;
    assets.RemoveMatching("levels", "daily_level_");
    auto game =
        Launch(assets.For(AtLevel(20).With("DailyGuidLevelIndex", 1).With("DailyChallengeData", "2024|3|3|2|-1|1")));
    game.WaitForHome();
    game.Tap("LeftEntries/Daily");
    game.Tap("Btn_Play_Daily");
    game.WaitForText("daily_level_0.txt is missing");
    game.Tap("OK");
    game.WaitForWindowToClose(kNotice);
    // With the notice closed, the way back must still work from the daily window.
    game.Back();
    game.WaitForScene("Login");
}

TEST(BadInput, TheDailyGiftOpensWithoutAMissingPictureAndABrokenOneIsSkipped) {
    SpoiltAssets withoutPicture;
    withoutPicture.Remove("art/daily/sign_in_box_blue.svg");
    auto game = Launch(withoutPicture.For(AtLevel(42)));
    game.WaitForWindow("PickDailyGift.prefab");
    // Only the blue box's picture is missing: the window opens and the green box can still be
    // used.
    EXPECT_TRUE(game.HasButton("GreenBox"));

    SpoiltAssets broken;
    broken.Write("layouts/daily/PickDailyGift.xml", "<object><Nonsense/></object>");
    auto spoilt = Launch(broken.For(AtLevel(42).At("2024-04-02T12:00:00Z")));
    spoilt.WaitForWindow("FourSeasonsGuiDialog.prefab");  // the pop-up after it
    EXPECT_FALSE(spoilt.HasWindow("PickDailyGift.prefab"));
    // The test takes the exception it expects, and the matcher allows no other beside it.
    EXPECT_THAT(spoilt.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("PickDailyGift.xml:1")));
}

TEST(BadInput, ATileBoardThatIsMissingOrCutIsNamedAndTheMapStays) {
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "missing");
        SpoiltAssets assets;
        // The names come from the shipped folder while the files are spoilt in the copy, so the
        // walk is not disturbed by the removals.
        for (const auto& board : fs::directory_iterator("assets/tiles")) {
            const fs::path file = "tiles" / board.path().filename();
            cut ? assets.CutInHalf(file) : assets.Remove(file);
        }
        auto game = Launch(assets.For(tile_scenario::AtTileLevel(tile_scenario::kPlayOnWeek, 5)));
        game.WaitForHome();
        game.Tap("TileEntrance");
        game.Tap("Start");
        game.WaitForText(cut ? ".json cannot be read" : ".json is missing");
        game.Tap("OK");
        game.WaitForWindowToClose(kNotice);
        // The start page is still the only one open: the failed board has pushed nothing on top of
        // it.
        EXPECT_THAT(game.Pages(), testing::ElementsAre("UITileGameStart"));
        if (cut) EXPECT_THAT(game.TakeExceptions(), testing::Each(testing::HasSubstr("parse_error")));
    }

    SpoiltAssets assets;
    assets.RemoveMatching("tiles", ".json");
    // Now a level already passed is played again for coins. The balance must still be 1000 after
    // the notice, so the board is loaded before anything is paid.
    auto game = Launch(assets.For(tile_scenario::AtTileLevel(tile_scenario::kFlipWeek, 2).WithCoins(1000)));
    game.WaitForHome();
    game.Tap("TileEntrance");
    game.Tap("Levels/1");
    game.Tap("Confirm");  // a replay for coins
    game.WaitForText(".json is missing");
    EXPECT_EQ(game.Coins(), 1000) << "nothing is paid for a board that cannot be played";
}

TEST(BadInput, ANoticeThatCannotBeShownKeepsNoOtherWindowAway) {
    SpoiltAssets assets;
    // The notice is made impossible by removing its own layout, and the missing level file gives
    // it a reason to come up. The daily gift must still get its turn.
    assets.Remove("layouts/ui/PlayerNotice.xml");
    assets.Remove("levels/level_0_2.txt");  // which the player would be told of
    auto game = Launch(assets.For(AtLevel(42)));
    game.WaitForWindow("PickDailyGift.prefab");
}

TEST(BadInput, ASavedGameBegunAnewIsSaidInTheWindow) {
    auto game = Launch(AtLevel(42).WithCoins(777));
    game.WaitForHome();
    game.Quit();
    // Written only after the game has quit, so the running game cannot save over it.
    std::ofstream(game.DataFolder() / "prefs.db") << "not a saved game";
    game.Relaunch();
    game.WaitForWindow(kNotice);
    EXPECT_TRUE(game.HasText("prefs.db.damaged-1, and a new game is begun"));
    // The damaged file is moved aside under a new name and not deleted, and the window tells the
    // player that name.
    EXPECT_TRUE(fs::exists(game.DataFolder() / "prefs.db.damaged-1"));
}

TEST(BadInput, ASaveThatAppearsAfterTheStartIsNeverWrittenOverAndTheGameIsKeptBesideIt) {
    auto game = Launch(AtLevel(42).WithCoins(1737));
    game.WaitForHome();
    game.Quit();
    const TempFolder elsewhere;
    const fs::path real = elsewhere / "real prefs.db";
    // Serves twice: as the save that appears later, and as the original it is compared with at the
    // end.
    fs::copy_file(game.DataFolder() / "prefs.db", real);

    // The data folder links to a save in a folder that is not there yet, as on a drive that is not mounted.
    const fs::path save = game.DataFolder() / "prefs.db";
    const fs::path later = elsewhere / "later";
    const fs::path kept = save.string() + ".kept-1";
    fs::remove(save);
    fs::create_symlink(later / "prefs.db", save);
    game.Relaunch();
    game.WaitForText("cannot be saved");
    // Level 1 and not 42: with the save out of reach, a new game is being played.
    EXPECT_TRUE(game.HasText("Level 1"));
    // The link now leads to a real save, as if the drive had been mounted while the game was
    // running.
    fs::create_directory(later);
    fs::copy_file(real, later / "prefs.db");
    game.Tap("OK");
    game.Wait(4);  // the store tries again every few seconds
    EXPECT_TRUE(game.HasText(fmt::format("A saved game has appeared at {}", save.string())));
    EXPECT_TRUE(game.HasText(fmt::format("kept in {}", kept.string())));
    // The second message may have come up in a window of its own after the first was closed, so it
    // is dismissed only if it is there.
    if (game.HasWindow(kNotice)) game.Tap("OK");
    // Moves the new game on to level 2, the mark by which it is recognised when the kept file is
    // played.
    game.WinLevel();
    game.Quit();
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole databases.
    EXPECT_TRUE(BytesOf(later / "prefs.db") == BytesOf(real)) << "the save that appeared is left untouched";
    // A "-wal" file is SQLite's write-ahead log; one here would mean that the game had opened the
    // save for writing.
    EXPECT_FALSE(fs::exists(later / "prefs.db-wal"));

    // The link is read like any save now, so the player is back at level 42 with the coins of the
    // first run.
    game.Relaunch();
    game.WaitForHome();
    EXPECT_TRUE(game.HasText("Level 42"));
    EXPECT_EQ(game.Coins(), 1737);
    game.Quit();

    // As the notice says, the kept game is played on from by putting it in the save's place.
    ASSERT_TRUE(fs::exists(kept));
    // Removes the link and not the file it leads to; the kept game then takes its name.
    fs::remove(save);
    fs::rename(kept, save);
    game.Relaunch();
    game.EnterLevel();
    EXPECT_TRUE(game.HasText("Level 2"));
}

TEST(BadInput, AServerThatCannotKeepItsDataIsNamedAndTheGamePlaysOn) {
    auto game = Launch(AtLevel(5));
    game.WaitForHome();
    game.Quit();
    const fs::path file = game.DataFolder() / "backend.db";
    // The side files go with the database, so nothing of it is left beside the folder that takes
    // its place.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    fs::create_directory(file);  // which no database can be opened as
    game.Relaunch();
    game.WaitForWindow(kNotice);
    EXPECT_TRUE(game.HasText(fmt::format("The server cannot keep its data in {}", file.string())));
    EXPECT_TRUE(game.HasText("the game plays without its online parts"));
    ReadNoticeAndSettle(game);
    // Beyond the notice, a level can still be entered and won with no server behind the game.
    game.Tap("Canvas/PlayButton");
    game.WaitForLevel();
    game.WinLevel();
}

}  // namespace
}  // namespace pemmle
