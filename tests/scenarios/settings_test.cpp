// The settings panel and what it leads to: the help, the rating and its gift.
#include <map>

#include "data/config/const.h"
#include "support/scenario.h"

namespace pemmle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Drives the settings panel of a running game and checks each step by the windows, stored
// preferences, sounds, events and coins it leaves. Most tests start from OpenSettingsAtHome and
// walk on with TapAndSettle. State that must outlast a session is tested by a relaunch or a kill,
// since preferences are stored and windows are not. The rating tests build on the 100 coins given
// at launch, and the gift makes them 125.
constexpr char kPanel[] = "NewSettingPanel.prefab";
constexpr char kRatePrompt[] = "OldRateDialog.prefab";
constexpr char kHomeTune[] = "home";

RunningGame OpenSettingsAtHome() {
    auto game = Launch(AtLevel(7).WithCoins(100));
    game.WaitForHome();
    game.Tap("SettingButton");
    game.Wait(0.5);
    return game;
}

// The fixed wait gives the window behind the button time to come up, so that the next tap or check
// does not meet the one before it.
void TapAndSettle(RunningGame& game, const std::string& button) {
    game.Tap(button);
    game.Wait(0.6);
}

TEST(SettingsPanel, TheMusicSwitchSurvivesARelaunch) {
    auto game = OpenSettingsAtHome();
    EXPECT_THAT(game.Sounds(), Contains(kHomeTune));
    game.Tap("Music");
    EXPECT_EQ(game.Prefs()["music_enabled"], 0);

    // The home tune is already in the log from the first start. Without clearing it, the check
    // below that the tune is absent would fail even with the music off.
    game.ClearLog();
    game.Relaunch();
    game.WaitForHome();
    TapAndSettle(game, "SettingButton");
    EXPECT_THAT(game.Sounds(), Not(Contains(kHomeTune))) << "the stored switch was not applied at start";
    EXPECT_THAT(game.Sounds(), Contains("panel_show")) << "the sound switch is a switch of its own";
    game.Tap("Music");
    EXPECT_EQ(game.Prefs()["music_enabled"], 1) << "the switch should have shown off";
    EXPECT_EQ(game.Prefs()["sound_enabled"], 1);
    // The tune was absent from the log a moment ago, so it can only have come from this tap:
    // switching on starts the music without a relaunch.
    EXPECT_THAT(game.Sounds(), Contains(kHomeTune));
}

TEST(SettingsPanel, ShowsTheVersionThatTheProgramGives) {
    auto game = OpenSettingsAtHome();
    // The reports and servers are told the version that the build was given, as this is.
    game.WaitForText(fmt::format("version {}", Const::Version));
}

TEST(SettingsPanel, TheHelpTurnsItsPagesByButtonAndBySwipe) {
    auto game = OpenSettingsAtHome();
    TapAndSettle(game, "Help");
    TapAndSettle(game, "HowToPlay");
    EXPECT_FALSE(game.HasButton("Previous"));

    TapAndSettle(game, "Next");
    // The button has led to page 2. The two leftward swipes lead to pages 3 and 4, and "Next" must
    // still be there before each of them and gone on the last page.
    for (int page = 2; page < 4; ++page) {
        EXPECT_TRUE(game.HasButton("Next"));
        game.Drag({{440, 400}, {340, 400}, {240, 400}, {140, 400}});
        game.Wait(0.5);
    }
    EXPECT_FALSE(game.HasButton("Next"));
    EXPECT_TRUE(game.HasButton("Previous"));

    game.Back();
    game.Wait(0.5);
    EXPECT_THAT(game.Windows(), ElementsAre("SelectHowToPlayDialog.prefab"));
}

TEST(SettingsPanel, APoorRatingAsksForACommentAndAGoodOnePaysOnce) {
    auto game = OpenSettingsAtHome();
    TapAndSettle(game, "Rate");
    // No star is chosen yet, so confirming only brings the message, and the rating stays open for
    // the stars below.
    game.Tap("Confirm");
    game.WaitForText("Please rate our game first");

    game.Tap("Star2");
    TapAndSettle(game, "Confirm");
    EXPECT_TRUE(game.HasWindow("CommentDialog.prefab"));
    TapAndSettle(game, "Done");

    game.Tap("Star5");
    TapAndSettle(game, "Confirm");
    // The back key must not dismiss the gift, because its coins are paid by the claim: 100 + 25 =
    // 125.
    game.Back();
    game.Wait(0.5);
    ASSERT_TRUE(game.HasWindow("RateGiftDialog.prefab")) << "it stays until it is claimed";
    game.Tap("Claim");
    game.WaitForWindowToClose("RateGiftDialog.prefab");
    EXPECT_EQ(game.Coins(), 125);

    for (const char* button : {"SettingButton", "Rate", "Star5", "Confirm"}) TapAndSettle(game, button);
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_EQ(game.Coins(), 125);
}

TEST(SettingsPanel, AGoodRatingsGiftIsKeptByAKillBeforeItIsClaimed) {
    auto game = OpenSettingsAtHome();
    TapAndSettle(game, "Rate");
    game.Tap("Star5");
    game.Tap("Confirm");
    game.WaitForWindow("RateGiftDialog.prefab");
    // "Claim" is never tapped here. The coins must be there after the relaunch all the same.
    game.Kill();
    game.Relaunch();
    game.WaitForHome();
    EXPECT_EQ(game.Coins(), 125);

    for (const char* button : {"SettingButton", "Rate", "Star5", "Confirm"}) TapAndSettle(game, button);
    EXPECT_THAT(game.Windows(), IsEmpty()) << "the gift is not offered again";
    EXPECT_EQ(game.Coins(), 125);
}

/// Level 15 introduces the daily challenge too, whose window is a tutorial's: the prompt waits until it is answered.
TEST(SettingsPanel, ALevelAsksForARatingOnceAndHasItsOwnButton) {
    auto game = Launch(AtLevel(15));
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    bool promptedFirst = false;
    game.WaitUntil("the daily challenge's window", [&] {
        // Recorded before the return, so that a poll which finds both windows open counts as the
        // prompt having come too early.
        promptedFirst = promptedFirst || game.HasWindow(kRatePrompt);
        return game.HasWindow("DailyUnlockDialog.prefab");
    });
    EXPECT_FALSE(promptedFirst) << "the prompt came before the tutorial";
    game.Wait(5);
    EXPECT_THAT(game.Windows(), ElementsAre("DailyUnlockDialog.prefab"));
    game.Tap("Later");
    game.WaitForWindow(kRatePrompt);

    game.Relaunch();
    game.EnterLevel();
    // The log is not cleared before the relaunch, so the one event is the prompt from before it. A
    // second would mean that the level asked again.
    EXPECT_EQ(game.Events("rate_popup").size(), 1u);
    TapAndSettle(game, "SettingButton");
    EXPECT_THAT(game.Windows(), ElementsAre(kPanel));
    EXPECT_FALSE(game.HasButton("Debug"));
    TapAndSettle(game, "CloseButton");
    game.WinLevel();
}

TEST(SettingsPanel, APromptDismissedAtTheFirstLevelComesAgainAtTheSecond) {
    // The stored key marks the prompt of level 15 as shown. Level 40 has a key of its own, so it
    // still prompts.
    auto game = Launch(AtLevel(40).With("levelShowRate15", 1));
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    game.WaitForWindow(kRatePrompt);
    EXPECT_EQ(game.Prefs()["levelShowRate40"], 1);
}

TEST(SettingsPanel, SpreadsOutOnANotchedScreen) {
    // Each part's middle, from the middle of the window, and how many pixels a unit of the layout takes.
    auto measure = [](int height) {
        auto game = Launch(AtLevel(7).WithSize(1125, height));
        game.WaitForHome();
        game.Tap("SettingButton");
        game.Wait(1);
        std::map<std::string, float> middles;
        float unit = 0;
        const nlohmann::json answer = game.Send(std::string("tree ") + kPanel);
        EXPECT_TRUE(answer.contains("tree")) << answer.dump();
        for (const nlohmann::json& line : answer.value("tree", nlohmann::json::array())) {
            const std::string text = line;
            // A line is indented by its depth and its name ends before the bracket: "    Rows
            // [..." gives a begin of 4 and the name "Rows".
            const std::size_t begin = text.find_first_not_of(' '), open = text.find(" [");
            int left = 0, top = 0, width = 0, tall = 0;
            std::sscanf(text.c_str() + open, " [%d,%d %dx%d]", &left, &top, &width, &tall);
            const std::string name = text.substr(begin, open - begin);
            // The panel is 920 units wide in the layout, so a width of 1035 pixels would make a
            // unit 1.125 pixels.
            if (name == "Panel") unit = width / 920.0f;
            // Tree coordinates grow downwards. Subtracting from half the height makes a part above
            // the middle positive.
            if (begin == 4 || name == "Title") middles.emplace(name, height / 2.0f - (top + tall / 2.0f));
        }
        EXPECT_EQ(middles.count("Version"), 1) << height;
        return std::pair{middles, unit};
    };
    // The heights differ by a single pixel, so the scale stays the same and any larger shift comes
    // from the notched layout.
    const auto [plain, unit] = measure(2435);
    const auto [notched, notchedUnit] = measure(2436);
    EXPECT_NEAR(unit, notchedUnit, 0.01);
    for (auto [part, rise] :
         {std::pair{"Title", 130}, std::pair{"Rows", 40}, std::pair{"Links", -30}, std::pair{"Version", -60}}) {
        // The rises are in layout units: at 1.125 pixels a unit, 130 is about 146 pixels up, and a
        // negative one moves the part down. The tolerance of 2 pixels absorbs the whole-number
        // boxes of the tree.
        EXPECT_NEAR(notched.at(part) - plain.at(part), rise * unit, 2) << part;
    }
}

}  // namespace
}  // namespace pemmle
