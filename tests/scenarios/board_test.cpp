// The board and the pan. Level 7 has DOG, LOG, OLD and GOLD; level 17 has the coin word SON.
#include "support/scenario.h"

namespace pemmle {
namespace {

using testing::Contains;
using testing::Not;

RunningGame Playing(LaunchSetup setup) {
    RunningGame game = Launch(std::move(setup));
    game.EnterLevel();
    game.ClearLog();
    return game;
}

/// Where a word's letters are, as the driver takes points. A letter that the pan has twice is taken at the same place.
std::string PointsOf(RunningGame& game, const std::string& word) {
    nlohmann::json letters = game.State()["letters"];
    std::string points;
    for (char character : word) {
        auto found = std::ranges::find(letters, std::string{character},
                                       [](const nlohmann::json& each) { return each["letter"].get<std::string>(); });
        points += " " + found->at("x").dump() + " " + found->at("y").dump();
    }
    return points;
}

std::vector<std::string> FoundWords(const nlohmann::json& board) {
    std::vector<std::string> found;
    for (const nlohmann::json& word : board["words"]) {
        if (word["found"]) found.push_back(word["answer"]);
    }
    return found;
}

/// The letters of the board's shown cells, in the board's order.
std::string ShownLetters(const nlohmann::json& board) {
    std::string letters;
    for (const nlohmann::json& cell : board["cells"]) {
        if (cell["shown"]) letters += cell["letter"].get<std::string>();
    }
    return letters;
}

template <class List>
bool Has(const List& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

/// How the board took a move that swipes `word`: "match" when the word is found by it, "repeat" when the board or
/// the extra words had it already, "wrong" when it counts as a wrong word, and "extra" when it is none of these;
/// empty when no word reached the board.
std::string VerdictOn(RunningGame& game, const std::string& command, const std::string& word) {
    const nlohmann::json before = game.State()["board"];
    game.Send(command);
    const nlohmann::json after = game.State()["board"];
    if (after.is_null() || after["swipes"] == before["swipes"]) return "";
    if (!Has(FoundWords(before), word) && Has(FoundWords(after), word)) return "match";
    if (after["wrong"].get<int>() > before["wrong"].get<int>()) return "wrong";
    if (FoundWords(after) != FoundWords(before)) return "another word";
    return Has(FoundWords(before), word) || Has(before["extra"], word) ? "repeat" : "extra";
}

std::string VerdictOn(RunningGame& game, const std::string& word) {
    return VerdictOn(game, "swipe " + word, word);
}

TEST(Board, JudgesSwipes) {
    auto game = Playing(AtLevel(7));
    EXPECT_EQ(VerdictOn(game, "LDG"), "wrong");
    EXPECT_EQ(VerdictOn(game, "L"), "") << "a single letter looks wrong, but the board is not asked";
    EXPECT_EQ(VerdictOn(game, "DOG"), "match");
    EXPECT_EQ(VerdictOn(game, "DOG"), "repeat");
    EXPECT_EQ(game.State()["board"]["wrong"], 0) << "a found word ends a run of wrong ones, and a repeat starts none";
    EXPECT_EQ(VerdictOn(game, "GOD"), "extra");
    EXPECT_EQ(VerdictOn(game, "drag" + PointsOf(game, "LODOG"), "LOG"), "match") << "sliding back drops the D";
    const nlohmann::json board = game.State()["board"];
    EXPECT_THAT(FoundWords(board), testing::ElementsAre("DOG", "LOG"));
    EXPECT_EQ(ShownLetters(board), "DOGLOG");
    EXPECT_THAT(board["record"], testing::ElementsAre("111", "111", "100", "1000"));
}

TEST(Board, ASwipeWithinOneFrameMissesNoLetter) {
    auto game = Playing(AtLevel(1794));
    for (int round = 0; round < 6; ++round) {
        // S T A R U in one frame, back onto R, then on to E: STARE.
        game.Send("hold" + PointsOf(game, "STARU"));
        game.Send("hold" + PointsOf(game, "R"));
        game.Send("hold" + PointsOf(game, "E"));
        EXPECT_EQ(VerdictOn(game, "release", "STARE"), round == 0 ? "match" : "repeat")
            << "after " << round << " shuffles";
        std::string before = PointsOf(game, "STARUE");
        game.Tap("Shuffle");
        game.Wait(1);
        EXPECT_NE(PointsOf(game, "STARUE"), before);
    }
}

TEST(Board, AFastDragTakesTheLetterThatItJumpsAcross) {
    auto game = Playing(AtLevel(7));
    nlohmann::json letters = game.State()["letters"];
    auto at = [&](const char* letter) {
        auto found = std::ranges::find(letters, letter, [](const nlohmann::json& each) { return each["letter"]; });
        return std::pair{found->at("x").get<double>(), found->at("y").get<double>()};
    };
    // From L, one frame lands well past O, on the far side from L; the next lands on G.
    auto [fromX, fromY] = at("L");
    auto [overX, overY] = at("O");
    constexpr double kPast = 0.8;
    game.Send("hold" + PointsOf(game, "L"));
    game.Send(fmt::format("hold {} {}", overX + kPast * (overX - fromX), overY + kPast * (overY - fromY)));
    game.Send("hold" + PointsOf(game, "G"));
    EXPECT_EQ(VerdictOn(game, "release", "LOG"), "match");
}

TEST(Board, AnInterruptedSwipeLeavesNoLetters) {
    struct Case {
        const char* interruption;
        std::vector<std::string> before, after;  // around the release
    };
    // The debug options cover the level, so that the pan never sees the release.
    for (const Case& each : {Case{"a cover", {"key f12"}, {"key f12"}},  //
                             Case{"a focus change", {"focus off", "focus on"}, {}}}) {
        SCOPED_TRACE(each.interruption);
        auto game = Playing(AtLevel(7).Debug());
        game.Send("hold" + PointsOf(game, "GO"));
        for (const std::string& command : each.before) game.Send(command);
        game.Send("release");
        for (const std::string& command : each.after) game.Send(command);
        game.Wait(1);
        EXPECT_EQ(VerdictOn(game, "LOG"), "match");
    }
}

/// The objects called `name` that are active right under `parent`, or, with `nested`, anywhere below it.
int ActiveBelow(RunningGame& game, const std::string& parent, const std::string& name, bool nested = false) {
    int count = 0;
    const nlohmann::json tree = game.Send("tree " + parent);
    for (const nlohmann::json& line : tree["tree"]) {
        const std::string text = line.get<std::string>();
        const std::size_t indent = text.find_first_not_of(' ');
        if (text.ends_with("(inactive)") || (!nested && indent != 2)) continue;
        if (indent > 0 && text.compare(indent, name.size() + 2, name + " [") == 0) ++count;
    }
    return count;
}

// A cell turns its box over when a word or a hint first shows its letter; a crossing letter that was there already
// only nods. Every box goes back to its pool, and every letter stays on its cell.
TEST(Board, NewlyShownCellsTurnOverAndComeToRestWithTheirLetters) {
    auto game = Playing(AtLevel(7));
    auto cubes = [&] { return ActiveBelow(game, "ShownCells", "Cell_W", true); };
    for (const char* word : {"DOG", "GOLD"}) {
        SCOPED_TRACE(word);
        const int hidden = ActiveBelow(game, "HiddenCells", "Cell");
        game.Swipe(word);
        game.Wait(0.8);  // every letter has landed, and none of the boxes has finished
        EXPECT_EQ(cubes(), hidden - ActiveBelow(game, "HiddenCells", "Cell"));
        game.Wait(1);
        EXPECT_EQ(cubes(), 0);
    }
    // Every cell that the board shows is in the layer of shown cells, with its letter drawn.
    auto lettersOnBoard = [&] {
        auto isLetter = [](const std::string& text) { return text.size() == 1 && std::isupper(text[0]); };
        return std::ranges::count_if(game.Texts(), isLetter) - std::ssize(game.State()["letters"]);
    };
    auto shownCells = [&] { return std::ssize(ShownLetters(game.State()["board"])); };
    EXPECT_EQ(shownCells(), ActiveBelow(game, "ShownCells", "Cell"));
    EXPECT_EQ(lettersOnBoard(), shownCells());

    game.Tap("NormalHint");
    game.Wait(0.3);
    EXPECT_EQ(ActiveBelow(game, "FlyMid", "toGO"), 1) << "the spark on its way";
    game.Wait(0.3);
    EXPECT_EQ(cubes(), 1);
    game.Wait(1);
    EXPECT_EQ(cubes(), 0);
    EXPECT_EQ(ActiveBelow(game, "FlyMid", "toGO"), 0);
    EXPECT_EQ(shownCells(), ActiveBelow(game, "ShownCells", "Cell"));
    EXPECT_EQ(lettersOnBoard(), shownCells());
}

// The toast is used again and again; each time it comes down in sight and goes back up out of it.
TEST(Board, TheRepeatToastComesDownEveryTime) {
    auto game = Playing(AtLevel(7));
    const std::string repeat = "You have that extra word already.";
    game.Swipe("GOD");
    game.Wait(2);
    for (int time = 0; time < 3; ++time) {
        SCOPED_TRACE(time);
        game.Swipe("GOD");
        game.Wait(0.8);
        EXPECT_THAT(game.Texts(), Contains(repeat));
        game.Wait(1.5);
        EXPECT_THAT(game.Texts(), Not(Contains(repeat)));
    }
}

TEST(Board, AFoundWordOutlastsAKill) {
    auto game = Playing(AtLevel(7));
    game.Swipe("DOG");
    game.Kill();
    game.Relaunch();
    game.EnterLevel();
    const nlohmann::json board = game.State()["board"];
    EXPECT_THAT(FoundWords(board), testing::ElementsAre("DOG"));
    EXPECT_EQ(ShownLetters(board), "DOG");
    EXPECT_EQ(VerdictOn(game, "DOG"), "repeat");
}

/// What the object of that name shows.
std::string ShownText(RunningGame& game, const std::string& name) {
    const std::string line = game.Send("tree " + name)["tree"].at(0);
    const auto quote = line.find('\'');
    return quote == std::string::npos ? "" : line.substr(quote + 1, line.rfind('\'') - quote - 1);
}

TEST(Board, AnExtraWordIsKeptAsItIsSwipedAndCountedWhenItLands) {
    const std::string counter = "Count/BadgeText";
    auto game = Playing(AtLevel(7));
    game.Swipe("GOD");
    EXPECT_EQ(game.Prefs()["Extra_prefixClassic"], "GOD") << "kept before its flight";
    EXPECT_EQ(ShownText(game, counter), "0") << "the counter waits for it to land";
    game.Wait(2);
    EXPECT_EQ(ShownText(game, counter), "1");

    auto killed = Playing(AtLevel(7));
    killed.Swipe("GOD");
    killed.Kill();  // while it flies
    killed.Relaunch();
    killed.EnterLevel();
    EXPECT_EQ(ShownText(killed, counter), "1");
    EXPECT_EQ(VerdictOn(killed, "swipe GOD", "GOD"), "repeat");
}

TEST(Board, WinningAReplayKeepsTheNewestLevelsWords) {
    auto game = Playing(AtLevel(7).With("remove_ads", 1));
    game.Swipe("DOG");
    game.Swipe("GOD");
    game.Wait(2);
    ASSERT_EQ(game.Prefs()["Extra_prefixClassic"], "GOD");
    game.Relaunch();
    game.WaitForHome();
    game.Tap("MapButton");
    game.Wait(3);
    game.Tap("1-12");
    game.Tap("Level6");
    game.WaitForScene("PlayScene1080P");
    game.WaitForLevel();
    game.WinLevel();
    game.GoOn();

    EXPECT_EQ(VerdictOn(game, "DOG"), "repeat");
    EXPECT_EQ(VerdictOn(game, "GOD"), "repeat");
}

TEST(Board, LevelAfterLevelAddsNoListeners) {
    auto game = Playing(AtLevel(7).With("remove_ads", 1));
    auto listenersInNextLevel = [&] {
        game.WinLevel();
        game.GoOn();
        return game.Send("stats")["listeners"];
    };
    const nlohmann::json first = listenersInNextLevel();
    EXPECT_EQ(listenersInNextLevel(), first);
}

TEST(Board, ACoinWordPaysOnceAlsoAfterARelaunch) {
    auto game = Playing(AtLevel(17).WithCoins(100));
    for (int sitting = 0; sitting < 3; ++sitting) {
        if (sitting > 0) game.Swipe("SON");
        game.Wait(2);
        EXPECT_EQ(game.Coins(), sitting > 0 ? 103 : 100);
        EXPECT_EQ(game.Board()["record"].back(), sitting > 0 ? "111" : "222") << "its coins wait until it is found";
        game.Relaunch();
        game.EnterLevel();
    }
}

TEST(Board, ACoinWordsCoinsAreKeptByAKillWhileTheyFly) {
    for (double killedAfter : {0.0, 0.3, 0.6}) {
        SCOPED_TRACE(killedAfter);
        auto game = Playing(AtLevel(17).WithCoins(100));
        game.Wait(2);
        game.Swipe("SON");
        game.Wait(killedAfter);
        game.Kill();
        game.Relaunch();
        game.EnterLevel();
        game.Wait(2);
        EXPECT_EQ(game.Coins(), 103);
        EXPECT_EQ(game.Board()["record"].back(), "111");
    }
}

// Level 17's coin word SON, listed last, holds three coins. They are stored with the swipe that finds it, and so is the
// record of what the player has been given, which the reports read: the flights only show them. Closed while they fly,
// killed or as a player quits, the game keeps what a run that saw them land keeps; found as the last word, they are
// told of with the level won.
TEST(Board, ACoinWordsCoinsAndTheirRecordAreTheSwipesAndOutlastAClose) {
    const std::vector<std::string> otherWords = {"NOW", "OWN", "WON", "SNOW"};
    struct Case {
        bool last;
        double closedAfter;
        bool killed;
    };
    const Case cases[] = {
        {false, 0, true}, {false, 0, false}, {false, 0.3, true}, {false, 0.6, false},
        {false, 1, true}, {true, 0, true},   {true, 0.3, false}, {true, 1, true},
    };
    const auto play = [&](bool last) {
        auto game = Playing(AtLevel(17).WithCoins(100).With("remove_ads", 1));
        if (last) {
            for (const std::string& word : otherWords) game.Swipe(word);
        }
        game.Wait(2);
        game.ClearLog();
        game.Swipe("SON");
        return game;
    };
    const auto keptOnRelaunch = [](RunningGame& game) {
        game.Relaunch();
        game.Wait(1);
        const nlohmann::json prefs = game.Prefs();
        nlohmann::json kept = {{"coins", game.Coins()}};
        for (const char* key : {"prop_statistics_reward", "level_progress", "unlocked_level"}) {
            kept[key] = prefs.value(key, nlohmann::json());
        }
        return kept;
    };

    std::map<bool, nlohmann::json> landed;
    for (bool last : {false, true}) {
        auto whole = play(last);
        whole.Wait(3);
        std::vector<std::string> levels;
        for (const nlohmann::json& given : whole.Events("getprop")) {
            if (given["source"] == "coin_word") levels.push_back(given["levelnum"]);
        }
        EXPECT_THAT(levels, testing::ElementsAre("17", "17", "17")) << last;
        landed[last] = keptOnRelaunch(whole);
        EXPECT_EQ(landed[last]["coins"], 103);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("SON {}, {} {} s after it", c.last ? "last" : "first", c.killed ? "killed" : "quit",
                                 c.closedAfter));
        auto game = play(c.last);
        game.Wait(c.closedAfter);
        if (c.killed) game.Kill();
        EXPECT_EQ(keptOnRelaunch(game), landed[c.last]);
    }
}

TEST(Board, AWinLeadsToACleanNextLevel) {
    auto game = Playing(AtLevel(6));
    game.Solve();
    EXPECT_EQ(VerdictOn(game, "BAR"), "");
    game.WaitForButton("ClaimButton");
    EXPECT_FALSE(game.Prefs().contains("level_progress"));  // forgotten as the next level is unlocked
    game.GoOn();
    EXPECT_THAT(game.Texts(), Contains("Level 7"));
    EXPECT_THAT(game.Texts(), Not(Contains("B")));
    EXPECT_EQ(game.Prefs()["unlocked_level"], 6);
    EXPECT_EQ(VerdictOn(game, "GOLD"), "match");
}

// A win is stored at its last word, and its board forgotten, so that a kill before the panel leads to the next level. A
// board saved complete is what an older version left when killed then, with the level's points and tournament stars
// stored and the win not: it reopens its last word, and the win pays what the saved level had earned, with nothing
// more for finding that word again. Level 8 has MET, TEAM, MATE and MEAT; level 21 RAT, TAP, ART, PART, TRAP.
TEST(Board, ABoardSavedCompleteReopensItsLastWordWhichCountsOnce) {
    const struct {
        int level;
        LaunchSetup player;
    } cases[] = {
        {8, AtLevel(8).With("level_progress", "AwMEBAQ=|111111111111111")},
        {21, AtLevel(21)
                 .At("2024-03-06T23:00:00Z")
                 .With("level_progress", "AwMDAwQE|11111111111111111")
                 .With("weekrank_id", 4946)
                 .With("weekrank_is_start", 1)
                 .With("weekrank_is_done", 0)
                 .With("weekrank_star", 10)
                 .With("week_rank_progress_star", 5)},
    };
    for (const auto& [level, player] : cases) {
        SCOPED_TRACE(level);
        auto game = Playing(player.With("Playerscore", 40).With("remove_ads", 1));
        const nlohmann::json board = game.State()["board"];
        const std::size_t words = board["words"].size();
        EXPECT_EQ(FoundWords(board).size(), words - 1);
        EXPECT_FALSE(board["words"].back()["found"]);
        const std::string last = board["record"].back();
        EXPECT_EQ(last, "0" + std::string(last.size() - 1, '1')) << "only its first cell is hidden";
        EXPECT_EQ(ShownLetters(board).size(), board["cells"].size() - 1);
        EXPECT_EQ(ActiveBelow(game, "HiddenCells", "Cell"), 1);
        game.Solve();
        game.Wait(0.8);
        EXPECT_EQ(ActiveBelow(game, "ShownCells", "Cell_W", true), 1)
            << "the cell left open turns over as a new one does";
        game.WaitForButton("ClaimButton");
        game.GoOn();
        EXPECT_THAT(game.Texts(), Contains(fmt::format("Level {}", level + 1)));
        EXPECT_EQ(game.Prefs()["All_PlayerScore"], 40);
        EXPECT_EQ(game.Prefs().value("weekrank_star", 0), level == 21 ? 15 : 0);

        game.Solve();
        game.Wait(1);
        game.Kill();
        game.Relaunch();
        game.EnterLevel();
        EXPECT_THAT(game.Texts(), Contains(fmt::format("Level {}", level + 2)));
        EXPECT_THAT(FoundWords(game.Board()), testing::IsEmpty()) << "a kill after the last word leaves no board";
    }
}

TEST(Board, AWinningHintEndsTheLevelOnceAndIsReportedWithThatLevelOnly) {
    using namespace std::chrono_literals;
    auto game = Playing(AtLevel(6).With("multihintunlock", 1).With("multihint_remain_count", 1));
    game.SetFocus(false);
    game.JumpClock(10min);  // away, which the next level does not pay for
    game.SetFocus(true);
    game.Swipe("BEAR");
    game.Tap("MultiHint");
    game.Wait(2);  // the hint has handed the pan back by now
    game.Swipe("BAR");
    EXPECT_THAT(game.Sounds(), Not(Contains(testing::StartsWith("repeat"))));
    game.WaitForButton("ClaimButton");
    game.GoOn();
    game.Wait(20);
    game.WinLevel();

    std::vector<std::string> multiHintsUsed;
    std::vector<int> seconds;
    for (const nlohmann::json& params : game.Events("trackLevel")) {
        if (!params.contains("spendtime")) continue;
        multiHintsUsed.push_back(params["hint3"]);
        seconds.push_back(std::stoi(params["spendtime"].get<std::string>()));
    }
    EXPECT_THAT(multiHintsUsed, testing::ElementsAre("1", "0"));
    ASSERT_EQ(seconds.size(), 2);
    EXPECT_LT(seconds[0], 60);
    EXPECT_GE(seconds[1], 20);
}

}  // namespace
}  // namespace pemmle
