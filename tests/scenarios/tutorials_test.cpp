// Each tutorial is played through by real taps, leaves the level playable, and does not come back.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

#include "support/tile_scenario.h"

namespace pemmle {
namespace {

/// In a level whose tutorial, stored under `flag`, has yet to be seen.
RunningGame LaunchIntoTutorial(int level, const std::string& flag, const std::string& firstText) {
    auto game = Launch(AtLevel(level).WithCoins(200).With(flag, 0));
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    game.WaitForText(firstText);
    game.Wait(1);
    return game;
}

/// A rectangle of the window, as `tree` gives it.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;

    bool Overlaps(const Box& other) const {
        return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
               other.top < top + height;
    }
    bool Inside(int windowWidth, int windowHeight) const {
        return left >= 0 && top >= 0 && left + width <= windowWidth && top + height <= windowHeight;
    }
};

/// The boxes of the object of that name and of the first of its children called `child`.
std::pair<Box, Box> BoxAndChild(RunningGame& game, const std::string& name, const std::string& child) {
    auto parse = [](const std::string& line) {
        Box box;
        std::sscanf(line.c_str() + line.find('['), "[%d,%d %dx%d]", &box.left, &box.top, &box.width, &box.height);
        return box;
    };
    const nlohmann::json tree = game.Send("tree " + name)["tree"];
    for (const nlohmann::json& line : tree) {
        const std::string text = line;
        if (text.find(" " + child + " [") != std::string::npos) return {parse(tree.at(0)), parse(text)};
    }
    ADD_FAILURE() << name << " has no " << child;
    return {};
}

/// The boxes of every object of that name in the tree under `root`, top first.
std::vector<Box> BoxesUnder(RunningGame& game, const std::string& root, const std::string& name) {
    std::vector<Box> boxes;
    const nlohmann::json answer = game.Send("tree " + root);
    EXPECT_TRUE(answer.contains("tree")) << answer.dump();
    for (const nlohmann::json& line : answer.value("tree", nlohmann::json::array())) {
        const std::string text = line;
        const std::size_t begin = text.find_first_not_of(' '), open = text.find(" [");
        if (open == std::string::npos || text.substr(begin, open - begin) != name) continue;
        Box& box = boxes.emplace_back();
        std::sscanf(text.c_str() + open, " [%d,%d %dx%d]", &box.left, &box.top, &box.width, &box.height);
    }
    return boxes;
}

Box OnlyBoxUnder(RunningGame& game, const std::string& root, const std::string& name) {
    const std::vector<Box> boxes = BoxesUnder(game, root, name);
    EXPECT_EQ(boxes.size(), 1) << name << " under " << root;
    return boxes.empty() ? Box{} : boxes.front();
}

/// A bubble, and what it must leave in sight.
void ExpectClear(const Box& bubble, const std::vector<Box>& targets, const std::string& what) {
    for (const Box& target : targets) {
        EXPECT_FALSE(bubble.Overlaps(target))
            << "the bubble covers " << what << " at " << target.left << "," << target.top;
    }
}

constexpr std::pair<int, int> kShapes[] = {{540, 960}, {540, 1200}, {720, 960}};

/// Whether swiping a board word finds it.
bool TakesSwipe(RunningGame& game, const std::string& answer) {
    auto isFound = [&] { return std::ranges::count(game.FoundWords(), answer) > 0; };
    if (isFound()) return false;
    game.Swipe(answer);
    return isFound();
}

/// Whether the swipe reached the board at all.
bool ReachesTheBoard(RunningGame& game, const std::string& answer) {
    const nlohmann::json before = game.Board()["swipes"];
    game.Try("swipe " + answer);
    return game.Board()["swipes"] != before;
}

/// How far a tutorial has gone when the game is closed, and the steps that take it there from its first panel.
struct TutorialStage {
    const char* name;
    std::function<void(RunningGame&)> reach;
};

/// Closes the level's tutorial at each stage, by a kill and as a player closes the window, and hands the game so left
/// to `check`, which launches it again.
void ForEachClose(int level, const std::string& flag, const std::string& firstText,
                  std::initializer_list<TutorialStage> stages, const std::function<void(RunningGame&)>& check) {
    for (const TutorialStage& stage : stages) {
        for (const bool killed : {true, false}) {
            SCOPED_TRACE(testing::Message() << stage.name << ", " << (killed ? "killed" : "quit"));
            auto game = LaunchIntoTutorial(level, flag, firstText);
            if (stage.reach) stage.reach(game);
            if (killed) game.Kill();
            check(game);
        }
    }
}

void ExpectNoReturn(RunningGame& game, const std::string& text) {
    game.Relaunch();
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    game.WaitForButton("NormalHint");
    game.Wait(3);
    EXPECT_FALSE(game.HasText(text));
    EXPECT_TRUE(game.HasButton("NormalHint"));
}

/// The boxes of all that is shown under `root`, but for the subtree of the object called `except`.
std::vector<Box> ShownUnder(RunningGame& game, const std::string& root, const std::string& except = "") {
    std::vector<Box> boxes;
    const nlohmann::json lines = game.Send("tree " + root)["tree"];
    std::size_t leftOut = std::string::npos;  // the indent of the object left out, while its subtree goes by
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string text = lines[i];
        const std::size_t indent = text.find_first_not_of(' '), open = text.find(" [");
        if (leftOut != std::string::npos && indent > leftOut) continue;
        leftOut = text.substr(indent, open - indent) == except ? indent : std::string::npos;
        if (leftOut != std::string::npos || text.ends_with("(inactive)")) continue;  // it shows none of its own
        Box& box = boxes.emplace_back();
        std::sscanf(text.c_str() + open, " [%d,%d %dx%d]", &box.left, &box.top, &box.width, &box.height);
    }
    return boxes;
}

TEST(Tutorials, Level1TracesEachWordAndComesBackAfterAMiss) {
    auto game = Launch(NewPlayer());
    game.WaitForText("spell CAT");
    game.Swipe("TC");
    game.WaitForText("spell CAT");
    game.Swipe("CAT");
    game.WaitForText("spell ACT");
    game.Swipe("ACT");
    EXPECT_FALSE(game.HasText("spell"));

    game.Wait(0.5);
    EXPECT_FALSE(ReachesTheBoard(game, "CAT")) << "the guide's end let swiping resume";

    game.WaitForButton("ClaimButton");
    game.GoOn();
    EXPECT_FALSE(game.HasText("spell"));
    EXPECT_EQ(game.Prefs()["noviceguidance_firstlevel"], 1);
}

TEST(Tutorials, Level1KeepsTheFirstWordLitWhileItTracesTheSecond) {
    // The texts come in the order they are drawn. The title stays under the mask, so whatever is drawn before it is
    // dimmed with it; CAT and ACT share their A.
    auto game = Launch(NewPlayer());
    game.WaitForText("spell CAT");
    game.Swipe("CAT");
    game.WaitForText("spell ACT");
    game.Wait(1);
    const std::vector<std::string> texts = game.Texts();
    const auto title = std::ranges::find(texts, "Level 1");
    ASSERT_NE(title, texts.end());
    EXPECT_THAT(std::vector(texts.begin(), title), testing::IsEmpty()) << "a letter of CAT lies under the mask";
    EXPECT_EQ(std::ranges::count(title, texts.end(), "C"), 2) << "the board's C and the wheel's";
    EXPECT_EQ(std::ranges::count(title, texts.end(), "T"), 2) << "the board's T and the wheel's";
}

TEST(Tutorials, BoardsThatOnlyExplainHoldSwipingUntilGotIt) {
    struct Case {
        int level;
        const char *flag, *text, *answer;
    };
    for (const Case& each : {Case{3, "noviceguidance_shuffleandhint", "Stuck?", "TEA"},
                             Case{10, "noviceguidance_removeads", "remove the adverts", "RAM"},
                             Case{42, "NoviceGuidance_BonusDisableLength", "3 letters or fewer", "SHOUT"}}) {
        SCOPED_TRACE(each.level);
        auto game = LaunchIntoTutorial(each.level, each.flag, each.text);
        EXPECT_FALSE(ReachesTheBoard(game, each.answer));
        EXPECT_FALSE(game.HasButton("NormalHint"));
        EXPECT_EQ(game.Prefs()[each.flag], 0) << "marked as seen before it was answered";

        game.Tap("Got it");
        EXPECT_EQ(game.Prefs()[each.flag], 1);
        EXPECT_TRUE(game.HasText(each.text)) << "the board fades out";
        EXPECT_FALSE(game.HasButton("Got it")) << "and takes no second tap meanwhile";
        game.WaitForButton("NormalHint");
        game.WaitUntil("the board to go", [&] { return !game.HasText(each.text); });
        EXPECT_TRUE(TakesSwipe(game, each.answer));
        ExpectNoReturn(game, each.text);
    }
}

TEST(Tutorials, TheShuffleAndHintBubblesStayInTheWindowAndClearOfEachOther) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{540, 1200}, std::pair{720, 960}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        auto game = Launch(AtLevel(3).WithCoins(200).With("noviceguidance_shuffleandhint", 0).WithSize(width, height));
        game.WaitForHome();
        game.Tap("Canvas/PlayButton");
        game.WaitForText("Stuck?");
        game.WaitForText("always free");
        game.Wait(1);
        const auto [shuffle, shuffleBubble] = BoxAndChild(game, "FakeShuffle", "About");
        const auto [hint, hintBubble] = BoxAndChild(game, "FakeHint", "About");
        EXPECT_TRUE(shuffleBubble.Inside(width, height));
        EXPECT_TRUE(hintBubble.Inside(width, height));
        EXPECT_FALSE(shuffleBubble.Overlaps(hintBubble));
        EXPECT_FALSE(hintBubble.Overlaps(shuffle)) << "the hint's bubble runs under the shuffle button";
        EXPECT_FALSE(shuffleBubble.Overlaps(hint));
    }
}

TEST(Tutorials, TheFirstCoinWordIsShownOnceAndPays) {
    auto game = LaunchIntoTutorial(17, "noviceguidance_challengeword", "they are yours");
    EXPECT_FALSE(ReachesTheBoard(game, "NOW")) << "the coin word's cells are lit, not the pan";

    game.Tap("Got it");
    game.WaitForButton("NormalHint");
    const int before = game.Coins();
    EXPECT_TRUE(TakesSwipe(game, "SON"));
    game.WaitUntil("the coins on the word", [&] { return game.Coins() > before; });
    ExpectNoReturn(game, "they are yours");
}

/// Level 63 has a coin word and is for longer words, and each has a tutorial that a timer of its own starts. The second
/// waits until the first is answered, and each is marked as seen only then: closed before, it comes back.
TEST(Tutorials, TwoTutorialsOfALevelTakeTurnsAndEachIsMarkedWhenAnswered) {
    constexpr char kCoinWord[] = "they are yours", kShortWords[] = "3 letters or fewer";
    constexpr char kCoinWordSeen[] = "noviceguidance_challengeword",
                   kShortWordsSeen[] = "NoviceGuidance_BonusDisableLength";
    auto game = Launch(AtLevel(63).WithCoins(200).With(kCoinWordSeen, 0).With(kShortWordsSeen, 0));
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    game.WaitForText(kCoinWord);
    game.Wait(5);
    EXPECT_TRUE(game.HasText(kCoinWord)) << "the coin word's tutorial went with no tap";
    EXPECT_FALSE(game.HasText(kShortWords));
    EXPECT_EQ(game.Prefs()[kCoinWordSeen], 0);
    EXPECT_EQ(game.Prefs()[kShortWordsSeen], 0);

    game.Tap("Got it");
    game.WaitForText(kShortWords);
    EXPECT_EQ(game.Prefs()[kCoinWordSeen], 1);
    EXPECT_EQ(game.Prefs()[kShortWordsSeen], 0);
    game.Kill();

    game.Relaunch();
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    game.WaitForText(kShortWords);
    EXPECT_FALSE(game.HasText(kCoinWord));
    game.Tap("Got it");
    EXPECT_EQ(game.Prefs()[kShortWordsSeen], 1);
    ExpectNoReturn(game, kShortWords);
}

TEST(Tutorials, Level4LendsASpecificHintAndLeavesOne) {
    auto game = LaunchIntoTutorial(4, "noviceguidance_specifichint", "free try");
    const auto showsFreeCount = [&] { return std::ranges::count(game.Texts(), "1") > 0; };
    EXPECT_FALSE(showsFreeCount()) << "the lent hint's count peeps out from under the copy that says \"Free\"";
    game.Tap("GuideButton");
    game.Tap(10, 900);  // beside the board, which would cancel outside the tutorial
    EXPECT_TRUE(game.HasText("Pick any empty square"));
    game.Tap("Cell");
    game.Wait(0.5);  // the tutorial's panels go

    EXPECT_FALSE(game.HasText("Pick any empty square"));
    EXPECT_TRUE(showsFreeCount());
    EXPECT_EQ(game.Prefs()["specifichint_remain_count"], 1);
    EXPECT_EQ(game.Coins(), 200);
    EXPECT_TRUE(TakesSwipe(game, "TOP"));
    ExpectNoReturn(game, "free try");
}

/// Closed before its free try, on its first panel or while it asks for a square, the tutorial comes back at the next
/// visit, and leaves its one hint once.
TEST(Tutorials, Level4sFreeTryComesBackAfterAGameClosedBeforeIt) {
    const auto freeHints = [](RunningGame& game) { return game.Prefs().value("specifichint_remain_count", 0); };
    const auto choosing = [](RunningGame& game) {
        game.Tap("GuideButton");
        game.WaitForText("Pick any empty square");
    };
    ForEachClose(4, "noviceguidance_specifichint", "free try", {{"on its first panel", {}}, {"choosing", choosing}},
                 [&](RunningGame& game) {
                     game.Relaunch();
                     game.WaitForHome();
                     game.Tap("Canvas/PlayButton");
                     game.WaitForText("free try");
                     EXPECT_EQ(freeHints(game), 0);

                     game.Tap("GuideButton");
                     game.Tap("Cell");
                     game.Wait(0.5);
                     EXPECT_EQ(freeHints(game), 1);
                     EXPECT_EQ(game.Coins(), 200);
                     ExpectNoReturn(game, "free try");
                     EXPECT_EQ(freeHints(game), 1);
                 });
}

TEST(Tutorials, Level50GivesTwoMultiHintsOnceAndUsesOne) {
    auto game = LaunchIntoTutorial(50, "NoviceGuidance_MultiHint", "The rocket is yours");
    auto ok = game.Send("find OK");
    game.Tap(ok["x"], ok["y"]);
    game.Tap(ok["x"], ok["y"]);
    game.Wait(1);
    EXPECT_EQ(game.Prefs()["multihint_remain_count"], 2);

    game.Tap("Try it");
    game.Wait(3);
    EXPECT_EQ(game.Prefs()["multihint_remain_count"], 1);
    EXPECT_EQ(game.Coins(), 200);
    EXPECT_TRUE(TakesSwipe(game, "WHOSE"));
    ExpectNoReturn(game, "rocket");
}

TEST(Tutorials, LeavingTheMultiHintGuideSpendsNothing) {
    auto game = LaunchIntoTutorial(50, "NoviceGuidance_MultiHint", "The rocket is yours");
    game.Tap("OK");
    game.Wait(1);
    game.Back();
    game.WaitForScene("Login");
    EXPECT_EQ(game.Prefs()["multihint_remain_count"], 2);
}

/// What the rocket's button says: its free count, or its price.
std::string RocketReads(RunningGame& game) {
    const nlohmann::json state = game.State();
    for (const nlohmann::json& button : state["buttons"]) {
        if (button["path"].get<std::string>().ends_with("/MultiHint")) return button["text"];
    }
    return "no rocket";
}

/// Closed while its window is up, or its board that points at the rocket: the two are kept, neither is spent, and the
/// tutorial is over.
TEST(Tutorials, TheRocketsTwoOutlastAGameClosedDuringItsTutorial) {
    const auto onItsBoard = [](RunningGame& game) {
        game.Tap("OK");
        game.WaitForText("Try it");
    };
    ForEachClose(50, "NoviceGuidance_MultiHint", "The rocket is yours",
                 {{"over its window", {}}, {"on its board", onItsBoard}}, [](RunningGame& game) {
                     ExpectNoReturn(game, "rocket");
                     EXPECT_EQ(game.Prefs()["multihint_remain_count"], 2);
                     EXPECT_EQ(RocketReads(game), "2");
                 });
}

constexpr char kRocketsWindow[] = "MultiHintGuideDialog.prefab";
constexpr char kBeesWindow[] = "BeeRewardVideoDialog.prefab";
constexpr char kNewRace[] = "A new race is on!";

/// The rocket's window opens as the letters come in, and the bees are offered two seconds into the level, which is a
/// matter of chance. Their window replaces the one on top: it waits until the tutorial is over, and then comes.
TEST(Tutorials, TheRocketsWindowStaysUntilOKAndTheBeesAreOfferedAfterItsTutorial) {
    constexpr int kTries = 40;
    constexpr int kTenthsOnTheWindow = 40;
    for (int seed = 1; seed <= kTries; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        auto game = Launch(AtLevel(50).WithCoins(200).With("NoviceGuidance_MultiHint", 0).WithSeed(seed));
        game.WaitForHome();
        game.Tap("Canvas/PlayButton");
        game.WaitForText("The rocket is yours");
        for (int tenths = 0; tenths < kTenthsOnTheWindow; ++tenths) {
            game.Wait(0.1);
            ASSERT_TRUE(game.HasWindow(kRocketsWindow)) << "the rocket's window went with no tap, after "
                                                        << tenths / 10.0 << " s; windows: " << game.State()["windows"];
        }
        game.Tap("OK");
        game.WaitForText("Try it");
        game.Wait(1);
        ASSERT_FALSE(game.HasWindow(kBeesWindow)) << "the bees came over the rocket's board";
        game.Tap("Try it");
        for (int tenths = 0; tenths < kTenthsOnTheWindow && !game.HasWindow(kBeesWindow); ++tenths) game.Wait(0.1);
        if (!game.HasWindow(kBeesWindow)) continue;
        EXPECT_EQ(game.Prefs()["multihint_remain_count"], 1) << "the tutorial has launched one of its two rockets";
        game.Back();
        ExpectNoReturn(game, "rocket");
        return;
    }
    FAIL() << "the bees were never offered after the rocket's tutorial";
}

/// The daily challenge's first level teaches to swipe its first word, and the bees may be offered a few seconds in. The
/// tutorial steps aside as the player holds a letter, but is not over before the word is found and the star that its
/// butterfly lights is explained: the swipe is taken, and the bees come after the explanation.
TEST(Tutorials, TheBeesWaitUntilTheDailyTutorialsWordIsFound) {
    struct Case {
        int seed, width, height;  // which offer the bees
    };
    for (const Case& each : {Case{2, 540, 960}, Case{12, 720, 960}}) {
        SCOPED_TRACE(testing::Message() << "seed " << each.seed);
        auto game = Launch(AtLevel(30)
                               .With("DailyGuidStep", 0)
                               .At("2026-12-30T13:00:00Z")
                               .WithSeed(each.seed)
                               .WithSize(each.width, each.height));
        game.WaitForHome();
        game.Tap("LeftEntries/Daily");
        game.Wait(5);
        ASSERT_TRUE(game.HasText("to catch the butterfly"));
        ASSERT_FALSE(game.HasWindow(kBeesWindow)) << "the bees came over the tutorial";
        game.Swipe("ONE");
        EXPECT_FALSE(game.HasWindow(kBeesWindow)) << "the bees came during the swipe";
        EXPECT_THAT(game.FoundWords(), testing::Contains("ONE"));
        EXPECT_EQ(game.Prefs()["DailyGuidStep"], 3);
        game.WaitForText("Catch butterflies");
        game.Wait(2);
        EXPECT_FALSE(game.HasWindow(kBeesWindow)) << "the bees came over the bar's stars";
        game.Tap("GotIt");
        game.WaitForWindow(kBeesWindow);
    }
}

/// A race that begins as the level does lights its tip as the rocket's window comes up. The tip holds its time until
/// the window and the board after it are gone, so that the player sees it.
TEST(Tutorials, ANewRacesTipWaitsUntilTheRocketsTutorialIsOver) {
    constexpr double kReadingTime = 6;  // longer than the tip shows
    auto game = LaunchIntoTutorial(50, "NoviceGuidance_MultiHint", "The rocket is yours");
    game.Wait(kReadingTime);
    game.Tap("OK");
    game.WaitForText("Try it");
    game.Wait(kReadingTime);
    game.Tap("Try it");
    game.Wait(1);
    if (game.HasWindow(kBeesWindow)) game.Back();  // the offer may follow the tutorial, and the tip waits for it too
    EXPECT_TRUE(game.HasText(kNewRace));
    game.Wait(5);
    EXPECT_FALSE(game.HasText(kNewRace)) << "the tip goes once it has been seen";
}

/// The level's video offer comes a minute into it, and runs out twenty seconds later. A player who reads the rocket's
/// window for longer finds it after the tutorial instead of under the window.
TEST(Tutorials, TheVideoOfferWaitsUntilTheRocketsTutorialIsOver) {
    constexpr double kPastTheOffer = 65;
    auto game = LaunchIntoTutorial(50, "NoviceGuidance_MultiHint", "The rocket is yours");
    auto offered = [&] { return game.Try("tree GameTV").value("ok", false); };  // shown, under a window or not
    game.Wait(kPastTheOffer);
    ASSERT_TRUE(game.HasWindow(kRocketsWindow));
    EXPECT_FALSE(offered()) << "the video is offered under the rocket's window";
    game.Tap("OK");
    game.WaitForText("Try it");
    game.Wait(1);
    EXPECT_FALSE(offered()) << "the video is offered under the rocket's board";
    game.Tap("Try it");
    game.WaitUntil("the video's offer", offered);
}

/// A sale in its last hour pops up as a level begins, and a player who has never had the rocket is given it as the
/// letters come in. The sale waits until the rocket's window and its board are done, rather than opening first and
/// coming back over the board when the window closes.
TEST(Tutorials, TheLevelsSaleWaitsUntilTheRocketsTutorialIsOver) {
    constexpr char kSale[] = "Promotion_Normal_Dialog.prefab";
    auto game = Launch(AtLevel(60).WithCoins(200).With("NoviceGuidance_MultiHint", 0));
    game.WaitForText("Sale");
    game.Relaunch(std::chrono::hours(47) + std::chrono::minutes(30));
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    game.ExpectToWaitForTheRocketsTutorial(kSale, "the sale");
}

/// The daily challenge is introduced by a window as level 15 begins. The level's video offer, due a minute in, waits
/// for it as for any tutorial's window, so that it does not run out under it.
TEST(Tutorials, TheVideoOfferWaitsUntilTheDailyChallengesWindowIsClosed) {
    constexpr char kIntroduction[] = "DailyUnlockDialog.prefab";
    constexpr double kPastTheOffer = 65;
    auto game = Launch(AtLevel(14).At("2024-03-07T12:00:00Z").WithCoins(200));
    game.EnterLevel();
    game.WinLevel();
    game.Tap("ClaimButton");
    game.WaitForWindow(kIntroduction);
    auto offered = [&] { return game.Try("tree GameTV").value("ok", false); };
    game.Wait(kPastTheOffer);
    ASSERT_TRUE(game.HasWindow(kIntroduction));
    EXPECT_FALSE(offered()) << "the video is offered under the daily challenge's window";
    game.Tap("Later");
    game.WaitUntil("the video's offer", offered);
}

TEST(Tutorials, TheWordGamesBubblesLeaveWhatTheyPointAtInSight) {
    for (auto [width, height] : kShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        {
            auto game = Launch(AtLevel(3).With("noviceguidance_shuffleandhint", 0).WithSize(width, height));
            game.WaitForHome();
            game.Tap("Canvas/PlayButton");
            game.WaitForText("always free");
            game.Wait(1);
            const std::vector<Box> letters = BoxesUnder(game, "Pan", "PanLetter");
            ASSERT_EQ(letters.size(), 3);
            const std::vector<Box> buttons = {OnlyBoxUnder(game, "ShuffleHintGuide", "FakeShuffle"),
                                              OnlyBoxUnder(game, "ShuffleHintGuide", "FakeHint")};
            for (const Box& bubble : BoxesUnder(game, "ShuffleHintGuide", "About")) {
                ExpectClear(bubble, letters, "a letter of the wheel");
                ExpectClear(bubble, buttons, "a button");
            }
            const Box gotIt = OnlyBoxUnder(game, "ShuffleHintGuide", "GotIt");
            EXPECT_NEAR(gotIt.left + gotIt.width / 2, width / 2, 1) << "\"Got it\" stands in the middle";
        }
        {
            auto game = Launch(AtLevel(4).With("noviceguidance_specifichint", 0).WithSize(width, height));
            game.WaitForHome();
            game.Tap("Canvas/PlayButton");
            game.WaitForText("free try");
            game.Wait(1);
            game.Tap("GuideButton");
            game.WaitForText("Pick any empty square");
            game.Wait(1);
            const Box bubble = OnlyBoxUnder(game, "GuideSpecificHint", "Second");
            const Box prompt = OnlyBoxUnder(game, "RawImageSlice", "ChooseALetter");
            const std::vector<Box> squares = BoxesUnder(game, "PlayScreen", "Cell");
            const std::vector<Box> letters = BoxesUnder(game, "Pan", "PanLetter");
            ASSERT_EQ(letters.size(), 3);
            ExpectClear(bubble, {prompt}, "the hint's own prompt");
            ExpectClear(bubble, squares, "a square of the board");
            ExpectClear(bubble, letters, "a letter of the wheel");
            for (const char* button : {"Shuffle", "NormalHint", "SpecificHint", "MultiHint", "ExtraWords"}) {
                ExpectClear(bubble, BoxesUnder(game, "PlayScreen", button), button);
            }
            EXPECT_TRUE(bubble.Inside(width, height));
            for (const Box& letter : letters) {
                EXPECT_FALSE(prompt.Overlaps(letter))
                    << "the prompt covers a letter at " << letter.left << "," << letter.top;
            }
            // The tail stands on the bubble's right edge, just before a square and level with it.
            const Box tail = OnlyBoxUnder(game, "GuideSpecificHint", "Tail");
            const int tip = tail.left + tail.width, middle = tail.top + tail.height / 2;
            EXPECT_TRUE(std::ranges::any_of(squares, [&](const Box& square) {
                return square.left >= tip && square.left - tip <= 10 && square.top < middle &&
                       middle < square.top + square.height;
            })) << "the tail points at no square";
        }
    }
}

TEST(Tutorials, TheTournamentsBubbleOnTheWinLeavesTheGiftInSight) {
    // The second level ends a subworld, whose panel shows the chest's coins in the gift's place.
    for (auto [width, height] : kShapes) {
        for (int level : {21, 30}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " at level " << level);
            auto game = Launch(AtLevel(level)
                                   .At("2024-03-06T23:00:00Z")
                                   .With("weekrank_guide_changename", 1)
                                   .With("weekrank_guide_windlg_enter", 0)
                                   .WithSize(width, height));
            game.WaitForHome();
            game.Tap("WeekRankButton");
            game.WaitForWindow("WeekRankStartTipDialog.prefab");
            game.Tap("Panel/Play");
            game.WaitForScene("WeekRankGameScene1080P");
            game.WaitForLevel();
            game.WinLevel();
            game.WaitForText("Tap the cup");
            game.Wait(1);
            const Box bubble = OnlyBoxUnder(game, "Tournament", "Guide");
            const Box cup = OnlyBoxUnder(game, "Tournament", "WeekRankButton");
            ExpectClear(bubble, {OnlyBoxUnder(game, "WinPanel", "Gift")}, "the gift");
            ExpectClear(bubble, {cup}, "the cup");
            ExpectClear(bubble, ShownUnder(game, "Card"), "the gift's count or a row of the panel");
            ExpectClear(bubble, ShownUnder(game, "Title"), "the title");
            ExpectClear(bubble, ShownUnder(game, "LeftEntries"), "an entry on the left or its caption");
            ExpectClear(bubble, ShownUnder(game, "RightEntries", "Guide"), "an entry on the right or its caption");
            EXPECT_TRUE(bubble.Inside(width, height));
            // The tail stands on the bubble's right edge, just before the cup and level with it.
            const Box tail = OnlyBoxUnder(game, "Tournament", "Tail");
            const int gap = cup.left - (tail.left + tail.width), middle = tail.top + tail.height / 2;
            EXPECT_TRUE(gap >= 0 && gap <= 20 && cup.top < middle && middle < cup.top + cup.height)
                << "the tail misses the cup";
        }
    }
}

/// Whether the tip of the race's button under `root` is lit. A root that is not shown has none.
bool RaceTipLit(RunningGame& game, const std::string& root) {
    const nlohmann::json tree = game.Try("tree " + root).value("tree", nlohmann::json::array());
    return std::ranges::any_of(tree, [](const nlohmann::json& line) {
        const std::string text = line;
        return text.find("RaceTip [") != std::string::npos && !text.ends_with("(inactive)");
    });
}

/// A race that begins while the win panel is up: the first room is refused, and the one asked for at the win comes
/// as the panel shows. The panel's button tells of it, and the play screen's, which has slid away, does not.
TEST(Tutorials, ANewRacesTipOnTheWinStandsBesideItsButtonWithTheGiftInSight) {
    constexpr std::pair<int, int> kSizes[] = {{540, 960}, {540, 1200}, {720, 960}, {1080, 1920}};
    for (auto [width, height] : kSizes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        auto game = Launch(AtLevel(21).At("2024-03-07T12:00:00Z").WithSize(width, height));
        game.Send("fault /fastRoom refuse");
        game.EnterLevel();
        const nlohmann::json words = game.Board()["words"];
        for (std::size_t i = 0; i + 1 < words.size(); ++i) game.Swipe(words[i]["answer"]);
        game.Send("fault /fastRoom delay 7");
        game.Swipe(words.back()["answer"]);
        game.WaitUntil("a race's tip", [&] { return RaceTipLit(game, "WinPanel") || RaceTipLit(game, "RightPanel"); });
        game.Wait(0.5);
        EXPECT_FALSE(RaceTipLit(game, "RightPanel")) << "the play screen's tip is lit under the panel";
        ASSERT_TRUE(RaceTipLit(game, "WinPanel")) << "the panel's own tip stays dark";

        const Box tip = OnlyBoxUnder(game, "WinPanel", "RaceTip");
        const Box button = OnlyBoxUnder(game, "WinPanel", "RaceButton");
        EXPECT_TRUE(tip.Inside(width, height));
        ExpectClear(tip, {OnlyBoxUnder(game, "WinPanel", "Gift")}, "the gift");
        ExpectClear(tip, {button}, "its button");
        ExpectClear(tip, ShownUnder(game, "Card"), "a row of the panel");
        ExpectClear(tip, ShownUnder(game, "Title"), "the title");
        ExpectClear(tip, ShownUnder(game, "DailyEnter"), "the daily entry");
        // It stands just after the button, level with it.
        const int gap = tip.left - (button.left + button.width), middle = tip.top + tip.height / 2;
        EXPECT_TRUE(gap >= 0 && gap <= 20 && button.top < middle && middle < button.top + button.height)
            << "the tip is not beside its button";
    }
}

TEST(Tutorials, TheTileGamesGuidesLeaveWhatTheyPointAtInSight) {
    using namespace tile_scenario;
    for (auto [width, height] : kShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The twin lies beside the first tile at one seed and below it at the other.
        for (int seed : {1, 2}) {
            SCOPED_TRACE(seed);
            LaunchSetup setup = AtTileLevel(kFlipWeek, 1).WithSeed(seed).WithSize(width, height);
            for (const char* guide : {"TileGameGuideFlipRules", "TileGameGuideFlipProps"}) setup.prefs.erase(guide);
            auto game = Play(setup);
            game.WaitForButton("Guide/Hole");
            game.Wait(1);
            const Box first = OnlyBoxUnder(game, "UITileGameMain/Guide", "Hole");
            game.Tap("Guide/Hole");
            game.WaitForText("Now tap its twin");
            game.Wait(1);
            ExpectClear(OnlyBoxUnder(game, "UITileGameMain/Guide", "Bubble"), {first}, "the tile just turned");
            ExpectClear(OnlyBoxUnder(game, "UITileGameMain/Guide", "Hand"), {first}, "the tile just turned");
        }
        // Neither the hand nor the message of a step lies over a tile that a later step asks for, such as the next one
        // down.
        for (auto [week, guide] :
             {std::pair{kPlayOnWeek, "TileGameGuideRules"}, {kMahjongWeek, "TileGameGuideMajiangRules"}}) {
            SCOPED_TRACE(guide);
            LaunchSetup setup = AtTileLevel(week, 1).WithSize(width, height);
            setup.prefs.erase(guide);
            auto game = Play(setup);
            game.WaitForButton("Guide/Hole");
            struct Step {
                Box hand, bubble, tile;
            };
            std::vector<Step> steps;
            for (game.Wait(1); game.HasButton("Guide/Hole"); game.Wait(1)) {
                const Box hole = OnlyBoxUnder(game, "UITileGameMain/Guide", "Hole");
                auto under = [&](const Box& tile) {
                    return std::abs(2 * tile.left + tile.width - 2 * hole.left - hole.width) <= 2 &&
                           std::abs(2 * tile.top + tile.height - 2 * hole.top - hole.height) <= 2;
                };
                const std::vector<Box> tiles = BoxesUnder(game, "UITileGameMain/Board", "Body");
                const auto tile = std::ranges::find_if(tiles, under);
                ASSERT_NE(tile, tiles.end()) << "no tile under the hole at " << hole.left << "," << hole.top;
                steps.push_back({OnlyBoxUnder(game, "UITileGameMain/Guide", "Hand"),
                                 OnlyBoxUnder(game, "UITileGameMain/Guide", "Bubble"), *tile});
                game.Tap("Guide/Hole");
            }
            ASSERT_GE(steps.size(), 3);
            for (std::size_t step = 0; step < steps.size(); ++step) {
                SCOPED_TRACE(testing::Message() << "step " << step + 1);
                for (const Step& later : std::span(steps).subspan(step + 1)) {
                    ExpectClear(steps[step].hand, {later.tile}, "a later step's tile, with the hand");
                    ExpectClear(steps[step].bubble, {later.tile}, "a later step's tile");
                }
                EXPECT_TRUE(steps[step].hand.Inside(width, height));
            }
        }
        {
            // The guide on the first win tells of the rewards, and leaves them, their amounts and the texts in sight.
            LaunchSetup setup = AtTileLevel(kPlayOnWeek, 1).WithSize(width, height);
            setup.prefs.erase("TileGameGuideLevelPass");
            auto game = Play(setup);
            Win(game);
            game.WaitForText("JUICY REWARDS");
            game.Wait(1);
            const Box bubble = OnlyBoxUnder(game, "UITileGameSuccess/Guide", "Bubble");
            EXPECT_TRUE(bubble.Inside(width, height));
            for (const char* part : {"Icon", "Count"}) {
                ExpectClear(bubble, BoxesUnder(game, "UITileGameSuccess/Panel/Rewards", part), part);
            }
            for (const char* part : {"Headline", "Claim", "RubyBalance"}) {
                ExpectClear(bubble, {OnlyBoxUnder(game, "UITileGameSuccess", part)}, part);
            }
        }
        {
            LaunchSetup setup = AtTileLevel(kPlayOnWeek, 4).With("tilemagnetitepropcount", 5).WithSize(width, height);
            auto game = Play(setup);
            game.WaitForButton("Back");
            game.Tap("Magnet");
            game.WaitForText("Pick a tile");
            const Box prompt = OnlyBoxUnder(game, "UITileGameMain", "Prompt");
            for (const char* part : {"Level", "Back", "Hearts", "RubyBalance"}) {
                // The page's own come first; each tile has a "Back" too.
                ExpectClear(prompt, {BoxesUnder(game, "UITileGameMain", part).at(0)}, part);
            }
        }
    }
}

/// The guides on the home screen that point at an entry.
std::vector<std::string> HomeGuidesOnShow(RunningGame& game) {
    std::vector<std::string> showing;
    for (const char* text : {"Try today's daily challenge!", "A new tournament has begun. Play for coins!"}) {
        if (game.HasText(text)) showing.emplace_back(text);
    }
    if (game.HasWindow("UITileGameGuideActivityOpen.prefab")) showing.emplace_back("the tile game's guide");
    return showing;
}

/// Watches the home screen for a while, and answers the guide that it showed alone.
std::string OnlyHomeGuide(RunningGame& game) {
    game.WaitUntil("a guide on the home screen", [&] {
        const std::vector<std::string> windows = game.Windows();
        if (!windows.empty() && !game.HasWindow("UITileGameGuideActivityOpen.prefab")) game.Back();  // a gift
        return !HomeGuidesOnShow(game).empty();
    });
    const std::vector<std::string> first = HomeGuidesOnShow(game);
    EXPECT_THAT(first, testing::SizeIs(1)) << "at once";
    for (int look = 0; look < 6; ++look) {
        EXPECT_THAT(HomeGuidesOnShow(game), testing::ElementsAreArray(first)) << "after " << look * 0.5 << " s";
        game.Wait(0.5);
    }
    return first.empty() ? "" : first.front();
}

TEST(Tutorials, TheHomeScreensGuidesTakeTurns) {
    // Everything comes due at once: the daily challenge, a new tournament and the tile game.
    auto game = Launch(
        AtLevel(308).With("TileGameGuideClickEntrance", 1).With("weekrank_guide_newrank", 1).With("DailyGuidStep", 0));
    game.WaitForScene("Login");
    std::set<std::string> seen;
    for (int turn = 0; turn < 3; ++turn) {
        const std::string guide = OnlyHomeGuide(game);
        SCOPED_TRACE(guide);
        ASSERT_TRUE(seen.insert(guide).second) << "came back";
        if (guide == "the tile game's guide") {
            game.Back();
        } else if (guide == "A new tournament has begun. Play for coins!") {
            game.Tap(guide);
        } else {
            game.Relaunch();  // the daily challenge's button leads into its level
            game.WaitForScene("Login");
        }
        game.WaitUntil("the guide to go", [&] { return std::ranges::count(HomeGuidesOnShow(game), guide) == 0; });
    }
    EXPECT_EQ(seen.size(), 3);
}

TEST(Tutorials, TheHomeScreensBubblesStayShortOfTheEntriesOnTheOtherSide) {
    struct Case {
        const char *text, *owner, *bubble, *entry;
    };
    // The tournament's bubble has the first turn, and the daily challenge's the next. A tall phone makes the entries
    // larger, and the tile game's stands first on the right.
    constexpr Case kBubbles[] = {{"A new tournament has begun", "Tournament", "Guide", "WeekRankButton"},
                                 {"Try today's daily challenge", "DailyHomeGuide", "Board", "Daily"}};
    for (auto [width, height] : kShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        auto game = Launch(AtLevel(30).With("DailyGuidStep", 0).WithSize(width, height));
        game.WaitForScene("Login");
        for (const Case& each : kBubbles) {
            SCOPED_TRACE(each.text);
            game.WaitUntil("the bubble", [&] {
                if (!game.Windows().empty()) game.Back();  // a gift
                return game.HasText(each.text);
            });
            game.Wait(1);
            const Box bubble = OnlyBoxUnder(game, each.owner, each.bubble);
            ASSERT_TRUE(game.HasButton("TileEntrance"));
            ExpectClear(bubble, ShownUnder(game, "RightEntries"), "an entry on the right or its caption");
            ExpectClear(bubble, ShownUnder(game, "LeftEntries", each.bubble), "an entry on the left or its caption");
            ExpectClear(bubble, ShownUnder(game, "Logo"), "a letter of the logo");
            ExpectClear(bubble, {OnlyBoxUnder(game, "Canvas", "PlayButton")}, "the play button");
            EXPECT_TRUE(bubble.Inside(width, height));
            // The tail stands on the bubble's left edge, just after the entry and level with it.
            const Box entry = OnlyBoxUnder(game, "LeftEntries", each.entry);
            const Box tail = OnlyBoxUnder(game, each.owner, "Tail");
            const int gap = tail.left - (entry.left + entry.width), middle = tail.top + tail.height / 2;
            EXPECT_TRUE(gap >= 0 && gap <= 20 && entry.top < middle && middle < entry.top + entry.height)
                << "the tail misses its entry";
            if (each.owner == std::string("Tournament")) game.Tap("Tournament/Guide");
        }
    }
}

TEST(Tutorials, ProgressFromTheCloudClosesThoseItHasOutgrown) {
    auto game = Launch(AtLevel(3)
                           .With("noviceguidance_shuffleandhint", 0)
                           .With("noviceguidance_specifichint", 0)
                           .With("noviceguidance_removeads", 0));
    game.WaitForHome();
    game.Send(R"(fault ZellUpdateAData reply {"code":200,"fb":true,"data":{"UnlockedLevel":9,"Coin":900}})");
    game.Tap("SignInButton");
    game.Tap("Panel/Login");
    game.WaitForText("Practice sign-in");
    game.Type("Ann");
    game.Tap("Continue");
    game.Tap("UseCloud");
    game.Send("fault ZellUpdateAData off");
    game.Tap("Confirm");
    game.Tap("Panel/Claim");

    game.WaitForHome();
    EXPECT_EQ(game.Prefs()["noviceguidance_shuffleandhint"], 0) << "only the way into a level closes them";
    game.Tap("Canvas/PlayButton");
    game.WaitForText("remove the adverts");  // the cloud's copy is at level 10, whose own tutorial still comes
    EXPECT_EQ(game.Prefs()["noviceguidance_shuffleandhint"], 1);
    EXPECT_EQ(game.Prefs()["noviceguidance_specifichint"], 1);
}

}  // namespace
}  // namespace pemmle
