// What ordinary play leaves in the data folder's log: chatter at the info level, and no error.
#include "support/scenario.h"
#include "support/tile_scenario.h"

namespace pemmle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The lines of the log that are errors or exceptions, without their time.
std::vector<std::string> Errors(const RunningGame& game) {
    std::vector<std::string> errors;
    for (std::string line : game.LogLines()) {
        const std::size_t level = line.find(" [");
        if (level == line.npos) continue;
        line.erase(0, level + 1);
        if (line.starts_with("[error]") || line.starts_with("[exception]")) errors.push_back(line);
    }
    return errors;
}

void Browse(RunningGame& game, const std::string& button) {
    game.WaitForHome();
    game.Tap(button);
    game.Wait(2);
    game.Back();
}

void GoHome(RunningGame& game) {
    game.WaitUntil("the way home", [&] {
        if (game.Scene() == "Login") return true;
        game.Back();
        game.Wait(2);
        return false;
    });
    game.WaitForHome();
}

TEST(LogFile, AStretchOfOrdinaryPlayLogsNoError) {
    auto game =
        Launch(tile_scenario::AtTileLevel(tile_scenario::kPlayOnWeek, 3).WithCoins(500).With("DailyGuidStep", 6));
    for (const char* button : {"RubyBalance", "MapButton", "SettingButton", "RankButton", "SeasonButton"})
        Browse(game, button);

    for (int level = 0; level < 2; ++level) {
        game.EnterLevel();
        game.Wait(2);
        const nlohmann::json letters = game.State()["letters"];
        game.Drag({{letters[0]["x"], letters[0]["y"]}, {letters[1]["x"], letters[1]["y"]}});
        game.Wait(1);
        game.Tap("NormalHint");
        game.Wait(2);
        game.WinLevel();
        game.Tap(game.HasButton("ClaimButton") ? "ClaimButton" : "NextBtn");
        game.Wait(4);
    }
    GoHome(game);
    game.Tap("LeftEntries/Daily");
    game.Tap("Btn_Play_Daily");
    game.WaitForLevel();
    game.Solve();
    game.Tap("Continue");
    game.Wait(4);
    GoHome(game);

    tile_scenario::OpenLevel(game);
    game.Solve();
    game.Tap("tap to claim");
    game.Wait(3);
    game.Quit();
    EXPECT_THAT(Errors(game), IsEmpty());
}

// A release run, as the driver is without --debug: what goes wrong must still reach the file, where a player's report
// of a fault can be read.
TEST(LogFile, ADamagedSavedBoardIsLoggedInARelease) {
    auto game = Launch(AtLevel(27).With("level_progress", "not a record at all"));
    game.EnterLevel();
    game.Wait(2);
    game.Quit();
    EXPECT_THAT(Errors(game), Contains(HasSubstr("level_progress")));
}

}  // namespace
}  // namespace pemmle
