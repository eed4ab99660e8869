// Hints, extra words and combos. Level 8 is MET, TEAM, MATE and MEAT.
#include "support/scenario.h"

namespace pemmle {
namespace {

using testing::Contains;
using testing::Not;

constexpr char kShop[] = "EStoreDialog.prefab";

RunningGame Play(LaunchSetup setup) {
    auto game = Launch(std::move(setup));
    game.EnterLevel();
    return game;
}

/// The board's shown cells, once their letters are drawn.
int LettersOnBoard(RunningGame& game) {
    auto isLetter = [](const std::string& text) { return text.size() == 1 && std::isupper(text[0]); };
    const int drawn =
        static_cast<int>(std::ranges::count_if(game.Texts(), isLetter) - std::ssize(game.State()["letters"]));
    EXPECT_EQ(drawn, game.ShownCells()) << "a letter that the board shows is drawn on its cell";
    return game.ShownCells();
}

TEST(Hints, TheOtherTwoJoinAtLevel4AndTheShuffleStaysWhereItWas) {
    auto place = [](RunningGame& game, const std::string& button) {
        auto found = game.Send("find " + button);
        return std::pair<int, int>(found["x"], found["y"]);
    };
    auto early = Play(AtLevel(3));
    EXPECT_FALSE(early.HasButton("SpecificHint"));
    EXPECT_FALSE(early.HasButton("MultiHint"));
    const auto shuffleBefore = place(early, "Shuffle");

    auto later = Play(AtLevel(4));
    EXPECT_TRUE(later.HasButton("SpecificHint"));
    EXPECT_TRUE(later.HasButton("MultiHint"));
    EXPECT_EQ(place(later, "Shuffle"), shuffleBefore);
    EXPECT_LT(shuffleBefore.first, place(later, "SpecificHint").first) << "on the other side from the hints";
}

TEST(Hints, SpendFreeCountsThenCoinsThenOpenTheShop) {
    struct Case {
        std::string button;
        const char* countKey;
        int price;
        int letters;
    };
    for (const Case& each : {Case{"NormalHint", "normalhint_remain_count", 25, 1},
                             Case{"SpecificHint", "specifichint_remain_count", 50, 1},
                             Case{"MultiHint", "multihint_remain_count", 100, 6}}) {
        SCOPED_TRACE(each.button);
        // Level 50 has enough cells for two multi hints.
        auto game = Play(AtLevel(50).WithCoins(each.price + 5).With(each.countKey, 1).With("multihintunlock", 1));
        auto use = [&] {
            game.Tap(each.button);
            if (each.button == "SpecificHint") game.Tap("HiddenCells/Cell");
            game.Wait(3);
        };

        use();
        EXPECT_EQ(game.Prefs()[each.countKey], 0);
        EXPECT_EQ(game.Coins(), each.price + 5);
        EXPECT_EQ(LettersOnBoard(game), each.letters);

        use();
        EXPECT_EQ(game.Coins(), 5);
        EXPECT_EQ(LettersOnBoard(game), 2 * each.letters);

        game.Tap(each.button);
        game.WaitForWindow(kShop);
        EXPECT_EQ(game.Coins(), 5);
    }
}

TEST(Hints, GivingUpTheSpecificHintCostsNothingAndShowsOnlyItsCount) {
    auto game = Play(AtLevel(8).WithCoins(200).With("specifichint_remain_count", 7));
    const std::function<void()> ways[] = {[&] { game.Tap("SpecificHint"); }, [&] { game.Back(); },
                                          [&] { game.Tap(10, 900); }};
    for (const auto& giveUp : ways) {
        game.Tap("SpecificHint");
        game.WaitForText("reveal the letter");
        giveUp();
        game.Wait(1);
        EXPECT_FALSE(game.HasText("reveal the letter"));
        EXPECT_THAT(game.Texts(), testing::AllOf(Contains("7"), Not(Contains("50"))));
    }
    game.Swipe("MET");
    EXPECT_THAT(game.FoundWords(), Contains("MET"));
}

TEST(Hints, ALockedMultiHintOnlyExplainsItself) {
    auto game = Play(AtLevel(8).WithCoins(200));
    game.Tap("MultiHint");
    game.WaitForText("unlocks at level 50");
    game.Tap("OK");
    game.WaitForButton("NormalHint");
    EXPECT_EQ(game.Coins(), 200);
    EXPECT_EQ(game.Prefs().value("multihint_remain_count", 0), 0);
}

TEST(Hints, AWinningMultiHintLeavesTheLevelClosed) {
    auto game = Play(AtLevel(8).WithCoins(200).With("multihintunlock", 1));
    game.Swipe("TEAM");
    game.Swipe("MATE");
    game.Tap("MultiHint");
    game.Wait(2);
    const nlohmann::json board = game.Board();
    EXPECT_TRUE(board["finished"]);
    game.Try("swipe TEAM");
    EXPECT_EQ(game.Board()["swipes"], board["swipes"]) << "the pan is closed";
    game.WaitForButton("ClaimButton");
    const std::vector<nlohmann::json> used = game.Events("gameplay_btn_hint_multi");
    ASSERT_EQ(used.size(), 1);
    EXPECT_EQ(used[0]["absLevel"], "8")
        << "the hint is told of with the level it won, though the win is stored in its frame";
}

/// A multi hint's letters set off one word after another, and the win that they bring waits for the last of them: the
/// board is admired as long after it as after a winning swipe. On level 8 the four words' letters take 0.3 s.
TEST(Hints, TheWinOfAMultiHintWaitsForItsLastLetter) {
    const struct {
        const char* how;
        std::vector<std::string> lastSwipes;  ///< none for the multi hint
        double lettersTime;
    } ways[] = {{"swiped", {"MET", "MEAT"}, 0}, {"by the multi hint", {}, 0.3}};
    constexpr double kAdmireTime = 1.5, kMargin = 0.15;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        auto game = Play(AtLevel(8).WithCoins(200).With("multihintunlock", 1));
        game.Swipe("TEAM");
        game.Swipe("MATE");
        game.Wait(1);
        for (const std::string& word : way.lastSwipes) game.Swipe(word);
        if (way.lastSwipes.empty()) game.Tap("MultiHint");
        ASSERT_TRUE(game.Board()["finished"]);
        game.ClearLog();

        game.Wait(way.lettersTime + kAdmireTime - kMargin);
        EXPECT_THAT(game.Sounds(), Not(Contains("complete_effect"))) << "the board is still admired";
        game.Wait(2 * kMargin);
        EXPECT_THAT(game.Sounds(), Contains("complete_effect"));
    }
}

/// A hint's price and the letters it reveals are kept together: killed at any moment after the tap, the game comes
/// back with what a run that saw the letters land keeps. On level 8 the multi hint also completes MET.
TEST(Hints, AKillAfterAHintKeepsItsPriceAndItsLetters) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;  ///< the last one pays
        LaunchSetup setup;
        std::vector<double> killedAfter;  ///< seconds after the paying tap
    };
    const LaunchSetup level8 = AtLevel(8).WithCoins(200).With("multihintunlock", 1);
    const Case cases[] = {
        {"the multi hint, for coins", {"MultiHint"}, level8, {0, 0.1, 0.2, 0.4}},
        {"the multi hint, free", {"MultiHint"}, level8.With("multihint_remain_count", 2), {0, 0.2}},
        {"the normal hint", {"NormalHint"}, level8, {0, 0.3}},
        {"the specific hint", {"SpecificHint", "HiddenCells/Cell"}, level8, {0, 0.3}},
    };
    const char* const keeps[] = {"coins",
                                 "new_curreny",
                                 "normalhint_remain_count",
                                 "specifichint_remain_count",
                                 "multihint_remain_count",
                                 "level_progress",
                                 "Playerscore"};
    auto useHint = [](RunningGame& game, const Case& each) {
        game.EnterLevel();
        for (const std::string& button : each.taps) game.Tap(button);
    };
    auto keptOnRelaunch = [&](RunningGame& game) {
        game.Relaunch();
        game.Wait(1);
        const nlohmann::json prefs = game.Prefs();
        nlohmann::json kept = nlohmann::json::object();
        for (const char* key : keeps) kept[key] = prefs.value(key, nlohmann::json());
        return kept;
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto whole = Launch(each.setup);
        const nlohmann::json before = whole.Prefs();
        useHint(whole, each);
        whole.Wait(3);
        const nlohmann::json reference = keptOnRelaunch(whole);
        ASSERT_NE(reference["level_progress"], before.value("level_progress", nlohmann::json())) << "letters shown";

        for (double seconds : each.killedAfter) {
            SCOPED_TRACE(testing::Message() << "killed " << seconds << " s after the tap");
            auto killed = Launch(each.setup);
            useHint(killed, each);
            if (seconds > 0) killed.Wait(seconds);
            killed.Kill();
            EXPECT_EQ(keptOnRelaunch(killed), reference);
        }
    }
}

TEST(ExtraWords, CountOnceSurviveAKillAndPayAtTheWin) {
    auto game = Play(AtLevel(8).WithCoins(200));
    for (const char* word : {"TAME", "TEA", "TAME"}) game.Swipe(word);  // the last while both are in flight
    game.WaitForText("already");
    game.Wait(2);
    EXPECT_EQ(game.Prefs()["Extra_prefixClassic"], "TEA|TAME");
    EXPECT_EQ(game.Prefs()["Playerscore"], 2 * (1 + 2));

    game.Kill();
    game.Relaunch();
    game.EnterLevel();
    game.Swipe("TEA");
    game.WaitForText("already");
    EXPECT_EQ(game.Coins(), 200) << "extra words pay at the win";
    game.WinLevel();
    game.GoOn();
    EXPECT_EQ(game.Coins(), 202);
    EXPECT_FALSE(game.Prefs().contains("Extra_prefixClassic"));
}

TEST(ExtraWords, TheFirstOneIsExplainedAndListed) {
    auto game = Play(AtLevel(8).With("Unlock_ExtraWord", 0));
    EXPECT_FALSE(game.HasButton("ExtraWords"));
    game.Swipe("TAME");
    game.WaitForButton("Got it");
    EXPECT_EQ(game.Prefs()["Unlock_ExtraWord"], 0) << "marked as seen before it was answered";
    game.Tap("Got it");
    EXPECT_EQ(game.Prefs()["Unlock_ExtraWord"], 1);
    game.Tap("ExtraWords");
    game.WaitForText("TAME");

    game.Tap("Suggest");
    game.WaitForText("Missing word");
    game.Type("ta");
    game.Try("tap Send");
    game.Wait(1);
    EXPECT_FALSE(game.HasText("Thank you"));
    game.Tap("Input");
    game.Type("em");
    game.Tap("Send");
    game.WaitForText("Thank you");
}

TEST(ExtraWords, OnesShorterThanEveryAnswerDoNotCount) {
    auto game = Play(AtLevel(42));
    game.Swipe("OUT");
    game.WaitForText("Three-letter words do not count");
    game.Wait(2);
    EXPECT_FALSE(game.Prefs().contains("Extra_prefixClassic"));
}

TEST(Combos, GrowWithEachWordUntilAWrongOne) {
    auto game = Play(AtLevel(12));
    auto play = [&](const char* word) {
        game.Swipe(word);
        game.Wait(1.2);
    };
    play("NET");
    play("SET");
    EXPECT_TRUE(game.HasText("Good!"));
    play("TEN");
    EXPECT_TRUE(game.HasText("Great!"));
    play("TNS");
    play("SENT");
    EXPECT_FALSE(game.HasText("!"));
    EXPECT_EQ(game.Prefs()["Playerscore"], 4 + 1 + 2);
}

/// A board word earns a point, and from the second word of a run on, one less than the run's length more. The points
/// are the player's in the frame of the word that earns them; its praise comes 0.8 s later and only shows them. A word
/// joins its run as its praise shows, so a wrong word before that leaves it to start the next run, and its points are
/// counted again in the wrong word's frame. A close at any moment, killed or as a player quits, keeps what the same
/// moves keep once their praise has shown. The run itself starts again at the next start, so the level finished then
/// scores as the unclosed one finished then.
TEST(Combos, AWordsPointsAndThoseOfItsRunOutlastACloseBeforeItsPraise) {
    struct Case {
        std::vector<std::string> swipes;
        double gap;          ///< between two swipes
        double closedAfter;  ///< the last swipe
        bool killed;
        int points;
    };
    const std::vector<std::string> three = {"MET", "TEAM", "MATE"};
    const Case cases[] = {
        {three, 0.3, 0, true, 1 + 2 + 3},
        {three, 0.3, 0, false, 1 + 2 + 3},
        {three, 0.7, 0, true, 1 + 2 + 3},
        {three, 0.7, 0, false, 1 + 2 + 3},
        {three, 0.3, 0.1, true, 1 + 2 + 3},
        {three, 0.3, 0.5, false, 1 + 2 + 3},  // TEAM's praise has shown, and MATE's is still to come
        {three, 0.3, 1, true, 1 + 2 + 3},     // all of it has shown
        {{"MET", "TEAM"}, 0.3, 0, true, 1 + 2},
        {{"MET", "TEAM"}, 0.7, 0, false, 1 + 2},
        // The wrong word comes after MET's praise and before TEAM's: TEAM starts the next run, which MATE lengthens.
        {{"MET", "TEAM", "MTE", "MATE"}, 0.3, 0, true, 1 + 1 + 2},
        // TEAM's point for the run with MET is taken back in the wrong word's frame.
        {{"MET", "TEAM", "MTE"}, 0.3, 0, true, 1 + 1},
        {{"MET", "TEAM", "MTE"}, 0.3, 0.5, false, 1 + 1},
        // MET's praise is still to come as the wrong word ends the run, so MET starts the next, and TEAM lengthens it.
        {{"MET", "MTE", "TEAM"}, 0, 0, true, 1 + 2},
        {{"MET", "MTE", "TEAM"}, 0, 0, false, 1 + 2},
    };
    const auto play = [](const Case& c) {
        auto game = Play(AtLevel(8).With("remove_ads", 1));
        for (std::size_t i = 0; i < c.swipes.size(); ++i) {
            if (i > 0) game.Wait(c.gap);
            game.Swipe(c.swipes[i]);
        }
        return game;
    };
    const auto finishAfterARestart = [](RunningGame& game) {
        game.Relaunch();
        game.EnterLevel();
        const nlohmann::json kept = game.Prefs()["Playerscore"];
        game.Solve();
        game.WaitUntil("the win to be stored", [&] { return !game.Prefs().contains("level_progress"); });
        return std::pair(kept, game.Prefs()["All_PlayerScore"]);
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}, {} s apart, {} {} s after the last", fmt::join(c.swipes, " "), c.gap,
                                 c.killed ? "killed" : "quit", c.closedAfter));
        auto whole = play(c);
        EXPECT_EQ(whole.Prefs()["Playerscore"], c.points) << "in the frame of the last word";
        whole.Wait(2);
        EXPECT_EQ(whole.Prefs()["Playerscore"], c.points) << "the praise adds nothing";
        const auto [wholeKept, wholeTotal] = finishAfterARestart(whole);

        auto game = play(c);
        game.Wait(c.closedAfter);
        if (c.killed) game.Kill();
        const auto [kept, total] = finishAfterARestart(game);
        EXPECT_EQ(kept, wholeKept);
        EXPECT_EQ(total, wholeTotal);
    }
}

TEST(Hints, ASaleOnAHintCountsDownEachSecondAndGoesWhenItEnds) {
    // The sale ends three minutes after the game's clock starts.
    auto game = Play(AtLevel(8).WithCoins(200).With("specifichint_half_time", "2024/3/05 12:03:00"));
    auto secondsShown = [&] {
        for (const std::string& text : game.Texts()) {
            int hours = 0, minutes = 0, seconds = 0;
            if (std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) == 3)
                return (hours * 60 + minutes) * 60 + seconds;
        }
        return -1;
    };
    const int first = secondsShown();
    ASSERT_GT(first, 0) << "the sale's tag shows the time left";
    game.Wait(1);
    EXPECT_EQ(secondsShown(), first - 1);
    game.Wait(3);
    EXPECT_EQ(secondsShown(), first - 4);
    game.Wait(static_cast<float>(first));
    EXPECT_EQ(secondsShown(), -1) << "the tag goes with the sale";
}

}  // namespace
}  // namespace pemmle
