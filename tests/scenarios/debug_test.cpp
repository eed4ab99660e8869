// The testers' tools work with --debug, and cannot be reached without it.
#include "support/report_rows.h"
#include "support/scenario.h"

namespace pemmle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Drives the debug tools through two surfaces: the dialog opened from the settings, and an overlay
// console opened by key, shake or swipe. Each test launches its own game through AtHome, so
// nothing carries over between tests. Dialog controls are tapped by name, while overlay entries
// are looked up in the game's reported state and tapped at their coordinates. The last test
// launches without the debug option and expects neither surface.
constexpr char kDialog[] = "Debug_Dialog.prefab";

// A caller that passes its own setup replaces the whole default, debug option included. The 100
// coins are the base of the coin test: 100 + 500 = 600.
RunningGame AtHome(LaunchSetup setup = AtLevel(7).WithCoins(100).Debug()) {
    auto game = Launch(std::move(setup));
    game.WaitForHome();
    return game;
}

void OpenDialog(RunningGame& game) {
    game.WaitForHome();
    game.Tap("SettingButton");
    game.Tap("DebugTools");
    game.WaitForWindow(kDialog);
}

void Enter(RunningGame& game, const std::string& field, const std::string& text, const std::string& button) {
    game.Tap(field);
    game.Type(text);
    game.Tap(button);
    // Rejected input changes nothing that could be waited for, so a fixed second passes before
    // callers check the result.
    game.Wait(1);
}

std::vector<std::string> Overlay(RunningGame& game) {
    game.Wait(0.2);
    std::vector<std::string> texts;
    // A state without an overlay yields a null value, which iterates as empty, so the result is an
    // empty list.
    for (const auto& item : game.State().value("overlay", nlohmann::json())) texts.push_back(item["text"]);
    return texts;
}

void TapInOverlay(RunningGame& game, const std::string& text) {
    game.Wait(0.2);
    for (const auto& item : game.State().value("overlay", nlohmann::json())) {
        if (item["text"] != text) continue;
        game.Tap(item["x"], item["y"]);
        // Only the first entry with exactly this text is tapped. Leaving here also skips the
        // failure below, which is reached when no entry matched.
        return game.Wait(0.2);
    }
    FAIL() << "the overlay has no " << text;
}

void SwipeDown(RunningGame& game, int x) {
    game.Drag({{x, 10}, {x, 950}});
}

TEST(DebugTools, TheDialogAddsCoinsAndHintsAndSwitchesTheGroup) {
    auto game = AtHome();
    OpenDialog(game);
    Enter(game, "Coins/Field", "500", "Add coins");
    EXPECT_EQ(game.Coins(), 600);

    OpenDialog(game);
    int hints = game.Prefs().value("normalhint_remain_count", 0);
    Enter(game, "Hint1", "3", "Add hints");
    EXPECT_EQ(game.Prefs()["normalhint_remain_count"], hints + 3);

    OpenDialog(game);
    // Read before the tap, which overwrites it. A stored 30 counts as group A and must become 75;
    // a stored 80 must become 25.
    bool wasInGroupA = game.Prefs()["ABTestingRandId_New"] < 50;
    game.Tap("Switch A/B");
    game.Wait(1);
    game.WaitForHome();
    EXPECT_EQ(game.Prefs()["ABTestingRandId_New"], wasInGroupA ? 75 : 25);
}

/// The stored world, subworld and level that the player has reached.
nlohmann::json Unlocked(RunningGame& game) {
    nlohmann::json prefs = game.Prefs();
    return {prefs["new_unlocked_world"], prefs["new_unlocked_sub_world"], prefs["new_unlocked_level"]};
}

TEST(DebugTools, OnlyLevelsThatExistAreUnlocked) {
    for (const char* number : {"-1", "1794", "1.5"}) {
        auto game = AtHome();
        OpenDialog(game);
        nlohmann::json before = Unlocked(game);
        Enter(game, "Level/Field", number, "Unlock");
        EXPECT_TRUE(game.HasWindow(kDialog)) << number;
        EXPECT_EQ(Unlocked(game), before) << number;
    }
    auto game = AtHome();
    OpenDialog(game);
    // The number typed is one below the level shown: 89 leads to "Level 90".
    Enter(game, "Level/Field", "89", "Unlock");
    game.WaitForText("Level 90");
}

TEST(DebugTools, TheAnswersCanBeShown) {
    auto game = AtHome();
    OpenDialog(game);
    game.Tap("显示答案:False");
    game.WaitForText("显示答案:True");
    game.Back();
    game.EnterLevel();
    game.Wait(1);
    // Counts texts that are a single capital letter. With 4 letters in the state, at least 8 must
    // be on screen.
    auto letters =
        std::ranges::count_if(game.Texts(), [](const auto& text) { return text.size() == 1 && std::isupper(text[0]); });
    EXPECT_GT(letters, game.State()["letters"].size() + 3);
}

TEST(DebugTools, TheTestExceptionIsReportedAndShownInTheConsole) {
    auto game = AtHome();
    game.Send("key F12");
    TapInOverlay(game, "抛出异常");
    EXPECT_THAT(game.TakeExceptions(), ElementsAre(HasSubstr("test Exception")));
    EXPECT_EQ(PostedRows(game, "exceptionTable").size(), 1);

    SwipeDown(game, 530);
    EXPECT_THAT(Overlay(game), IsEmpty()) << "the gesture is not on yet";
    // The swipe at x 10 has to come first: it turns on the gesture that the swipe at x 530 then
    // uses to open the console.
    SwipeDown(game, 10);
    SwipeDown(game, 530);
    EXPECT_THAT(Overlay(game), Contains(HasSubstr("test Exception")));
    game.Back();
    game.EnterLevel();
}

TEST(DebugTools, AShakeOpensTheConsoleWhereAMessageOpensToTheCallsThatLoggedIt) {
    auto game = AtHome();
    SwipeDown(game, 10);  // the gesture logs the points it passes
    game.Send("shake");
    const std::vector<std::string> shown = Overlay(game);
    ASSERT_THAT(shown, Contains("0-3-6"));
    TapInOverlay(game, "0-3-6");
    // Kept in a local because the iterator found next points into it, and each Overlay call builds
    // a new list.
    const std::vector<std::string> opened = Overlay(game);
    auto message = std::ranges::find(opened, "0-3-6");
    ASSERT_NE(message, opened.end());
    EXPECT_THAT(*std::next(message), testing::StartsWith("DebuggerGesture.")) << "the trace follows its message";
    game.Send("shake");
    EXPECT_THAT(Overlay(game), IsEmpty());
}

TEST(DebugTools, ClearingTheSaveGivesAFirstStart) {
    auto game = AtHome();
    game.Send("key F12");
    TapInOverlay(game, "清除存档");
    game.Relaunch();
    EXPECT_THAT(game.Prefs(), IsEmpty());
}

TEST(DebugTools, TheTestSceneRuns) {
    auto game = AtHome();
    game.Send("key F12");
    TapInOverlay(game, "Test scene");
    game.WaitForText("login 2");
    game.Tap("Item/Add");
    game.WaitForText("i:1_N:Insert");
    game.Tap("Data SDK");
    // Emptied just before the tap, so that events logged earlier cannot satisfy the check.
    game.ClearLog();
    TapInOverlay(game, "加载完成");
    EXPECT_FALSE(game.Log()["events"].empty());
    game.Back();
    game.Tap("Click Shop");
    game.WaitForWindow("EStoreDialog.prefab");
    // The condition also acts: each round goes back once and waits a second, however many windows
    // are stacked. The scene check after it ensures that no step back left the test scene.
    game.WaitUntil("the windows gone", [&] {
        game.Back();
        game.Wait(1);
        return game.Windows().empty();
    });
    ASSERT_EQ(game.Scene(), "TestScene");
    game.Tap("BackButton");
    game.WaitForHome();
}

TEST(DebugTools, AReleaseBuildHasNoneButForcingReleaseKeepsTheOptions) {
    // This setup omits Debug(), and each way into the console is tried before the overlay is
    // checked.
    auto game = AtHome(AtLevel(7));
    game.Send("key F12");
    game.Type("`");
    game.Send("shake");
    SwipeDown(game, 10);
    SwipeDown(game, 530);
    EXPECT_THAT(Overlay(game), IsEmpty());
    game.Tap("SettingButton");
    game.Wait(1);
    EXPECT_FALSE(game.HasButton("DebugTools"));

    auto forced = AtHome(AtLevel(7).Debug().With("forceRelease", 1));
    forced.Send("key F12");
    EXPECT_THAT(Overlay(forced), Contains("正式服"));
}

}  // namespace
}  // namespace pemmle
