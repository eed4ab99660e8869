// The word level's rules, on a board with no scene: judging, revealing, hints, bees and the saved record.
#include <gmock/gmock.h>

#include "game/word/game_level.h"
#include "game/word/word_board.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Goes through GameLevel, so the strings are read by the same rules as those of a level, and
// malformed ones would be left out of the board.
WordBoard BoardOf(std::vector<std::string> answers) {
    LevelLayout layout;
    layout.answers = std::move(answers);
    return WordBoard(GameLevel(layout).data);
}

/// CAT across and COW down, crossing at the C.
WordBoard CatAndCow() {
    return BoardOf({"0|0|H|CAT", "0|0|V|COW"});
}

// Each index must name a cell of the board. The -1 that a multi hint gives for a found word has to
// be cut off first.
std::vector<char> Letters(const WordBoard& board, std::span<const int> cells) {
    std::vector<char> letters;
    for (int cell : cells) letters.push_back(board.Cells()[cell].letter);
    return letters;
}

TEST(WordBoard, CrossingWordsShareTheCellOfTheFirst) {
    const WordBoard board = BoardOf({"1|0|H|CAT", "0|1|V|BAD"});
    ASSERT_EQ(board.Cells().size(), 5u);
    EXPECT_EQ(board.Words()[1].cells[1], board.Words()[0].cells[1]);
    const BoardCell& shared = board.Cells()[board.Words()[0].cells[1]];
    EXPECT_EQ(shared.letter, 'A');
    EXPECT_EQ(shared.lineIndex, 0);
    EXPECT_EQ(shared.cellIndex, 1);
    EXPECT_EQ(board.CellAt(2, 1), board.Words()[1].cells[2]);
    EXPECT_EQ(board.CellAt(2, 2), std::nullopt);
}

TEST(WordBoard, JudgesASwipe) {
    WordBoard board = CatAndCow();
    const auto bonus = [](const std::string& word) { return word == "ACT" || word == "CAT"; };
    board.Reveal(board.Words()[1].cells);
    // COW has been revealed, which also shows the C of CAT; CAT is still new because its own last
    // cells are hidden. Matching is exact, so "cat" in small letters is wrong.
    const std::pair<std::string, Judgement> cases[] = {
        {"CAT", {SwipeVerdict::NewWord, 0}},  // a board word that the dictionary has too is a board word
        {"COW", {SwipeVerdict::FoundAgain, 1}}, {"ACT", {SwipeVerdict::BonusWord}}, {"TAC", {SwipeVerdict::Wrong}},
        {"cat", {SwipeVerdict::Wrong}},         {"", {SwipeVerdict::Wrong}},
    };
    for (const auto& [word, expected] : cases) {
        SCOPED_TRACE(word);
        const Judgement judgement = board.Judge(word, bonus);
        EXPECT_EQ(judgement.verdict, expected.verdict);
        EXPECT_EQ(judgement.word, expected.word);
    }
    EXPECT_EQ(board.Judge("ACT", nullptr).verdict, SwipeVerdict::Wrong) << "before the dictionary has arrived";
}

TEST(WordBoard, AWordIsFoundOnceWhenItsLastHiddenCellIsShown) {
    WordBoard board = BoardOf({"0|0|H|CAT", "0|0|V|COW", "2|0|H|WIN"});  // WIN crosses COW at the W
    EXPECT_THAT(board.Reveal(board.Words()[0].cells), ElementsAre(0));
    // Progress counts words, not cells: one of three found is 33, with the fraction dropped.
    EXPECT_EQ(board.CheckoutSchedule(), 33);

    // A hint that shows O and W after the swipes leaves COW's last hidden cells; together they finish COW.
    const std::vector<int> ow{board.Words()[1].cells[1], board.Words()[1].cells[2]};
    board.Show(std::vector{ow[0]});
    EXPECT_THAT(board.FindCompletedWords(), IsEmpty());
    board.Show(std::vector{ow[1]});
    EXPECT_FALSE(board.IsFound(1)) << "found only when asked";
    EXPECT_THAT(board.FindCompletedWords(), ElementsAre(1));
    EXPECT_THAT(board.FindCompletedWords(), IsEmpty());

    EXPECT_THAT(board.Reveal(board.Words()[2].cells), ElementsAre(2));
    EXPECT_TRUE(board.IsComplete());
    EXPECT_EQ(board.CheckoutSchedule(), 100);
    EXPECT_THAT(board.FoundWordsThrough(ow[1]), ElementsAre("COW", "WIN"));
}

TEST(WordBoard, OneRevealCanCompleteTwoWords) {
    WordBoard board = CatAndCow();
    // Everything but the shared C is shown, so that one cell is the last hidden one of both words.
    board.Show(std::vector{board.Words()[0].cells[1], board.Words()[0].cells[2], board.Words()[1].cells[1],
                           board.Words()[1].cells[2]});
    EXPECT_THAT(board.Reveal(std::vector{board.Words()[0].cells[0]}), ElementsAre(0, 1));
}

TEST(WordBoard, TheNormalHintTakesTheFirstHiddenCellInBoardOrder) {
    WordBoard board = BoardOf({"0|0|H|CAT", "2|0|H|DOGS", "4|0|H|EMU"});
    board.Reveal(board.Words()[0].cells);
    board.Show(std::vector{board.Words()[1].cells[0], board.Words()[2].cells[0], board.Words()[2].cells[1]});
    EXPECT_EQ(board.NormalHintCell(), board.Words()[1].cells[1]) << "even though EMU has fewer hidden cells";
    board.Reveal(board.HiddenCells());
    EXPECT_EQ(board.NormalHintCell(), std::nullopt);
}

// The first pass takes the first hidden cell of each unfound word, skipping cells already taken
// for another word. The top-up then goes through the board in order until six cells are picked or
// none is left.
TEST(WordBoard, TheMultiHintShowsALetterOfEachWordAndAtLeastSix) {
    {
        const WordBoard board = BoardOf({"0|0|H|CAT", "0|0|V|COW", "4|0|H|DOGS"});
        const MultiHintPick pick = board.MultiHintCells();
        // C for CAT; COW's C is taken, so its O; then D. Three more to make six: A and T, then W.
        EXPECT_THAT(Letters(board, pick.perWord), ElementsAre('C', 'O', 'D'));
        EXPECT_THAT(Letters(board, pick.topUp), ElementsAre('A', 'T', 'W'));
    }
    {
        WordBoard board = BoardOf({"0|0|H|CAT", "1|0|H|DOG", "2|0|H|EMU", "3|0|H|FIG", "4|0|H|GNU", "5|0|H|HEN",
                                   "6|0|H|INK", "7|0|H|JAM", "8|0|H|KEG"});
        board.Reveal(board.Words()[0].cells);
        const MultiHintPick pick = board.MultiHintCells();
        // The list keeps one entry per word so that positions match the words, with -1 where there
        // is nothing to show. Eight picks already exceed six, so no top-up follows.
        EXPECT_EQ(pick.perWord.front(), -1) << "CAT is found";
        EXPECT_THAT(Letters(board, std::vector(pick.perWord.begin() + 1, pick.perWord.end())),
                    ElementsAre('D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'));
        EXPECT_THAT(pick.topUp, IsEmpty());
    }
    {
        WordBoard board = CatAndCow();
        board.Show(std::vector{board.Words()[0].cells[0], board.Words()[0].cells[1]});
        const MultiHintPick pick = board.MultiHintCells();
        EXPECT_THAT(Letters(board, pick.perWord), ElementsAre('T', 'O'));
        EXPECT_THAT(Letters(board, pick.topUp), ElementsAre('W')) << "all that is left";
    }
}

TEST(WordBoard, TheRecordClassesEachCellAndCoversCrossings) {
    WordBoard board = CatAndCow();
    EXPECT_THAT(board.Record(&BoardCell::isCoin), ElementsAre("000", "000"));
    board.Reveal(board.Words()[0].cells);
    // COW's row starts with 1 because its C is the cell that CAT has shown.
    EXPECT_THAT(board.Record(&BoardCell::isCoin), ElementsAre("111", "100"));

    for (int cell : board.CoinWordCells()) board.PutCoin(cell);
    EXPECT_THAT(board.CoinWordCells(), IsEmpty()) << "no word stands alone";
    // The A in the direction marks COW as standing alone, which makes its cells take coins, the
    // shared C included. The bees then show that C and leave coins on A and T. As shown outranks
    // coin, both rows begin with 1.
    WordBoard coins = BoardOf({"0|0|H|CAT", "0|0|VA|COW"});
    for (int cell : coins.CoinWordCells()) coins.PutCoin(cell);
    coins.SendBees(std::vector{0});
    EXPECT_THAT(coins.Record(&BoardCell::isCoin), ElementsAre("133", "122")) << "shown, then coin, then bee coin";
    coins.SetFlower(coins.Words()[0].cells[2], true);
    // The member passed in decides what counts as 2. The T has a flower and a bee coin, and the
    // flower wins; the coins on O and W are not asked about and read as 0.
    EXPECT_THAT(coins.Record(&BoardCell::hasFlower), ElementsAre("132", "100"));
}

TEST(WordBoard, RestoringARecordShowsWhatItCovers) {
    struct Case {
        LevelProgress record;
        std::vector<std::string> after;
        std::vector<int> found;
    };
    // A crossing's cell needs a 1 in just one of its rows: the third record has a 0 for the C in
    // COW's row, yet COW comes back whole. In the fifth, characters other than the known classes
    // count as hidden, and the row beyond the board's two words is ignored.
    const Case cases[] = {
        {{"111", "100"}, {"111", "100"}, {0}},
        {{"111", "111"}, {"111", "111"}, {0, 1}},
        {{"100", "011"}, {"100", "111"}, {1}},  // the C is shown by COW's text
        {{"11"}, {"110", "100"}, {}},           // too short, in words and in cells
        {{"1x9", "1", "111"}, {"100", "100"}, {}},
        {{}, {"000", "000"}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.record));
        WordBoard board = CatAndCow();
        const RestoredBoard restored = board.Restore(each.record);
        // Equal counts mean that a shared cell is reported once, not once for each word.
        EXPECT_EQ(std::ssize(restored.shown), std::ranges::count(board.Cells(), true, &BoardCell::isShown));
        // Restoring shows cells without marking words, so the caller learns of the finished ones
        // by asking for them afterwards.
        EXPECT_THAT(board.Words(), testing::Each(testing::Field(&BoardWord::hasFind, false)));
        EXPECT_EQ(board.FindCompletedWords(), each.found);
        EXPECT_EQ(board.Record(&BoardCell::isCoin), each.after);
    }
}

TEST(WordBoard, RestoringGivesBackPrizesAndBeeCoinsOfHiddenCells) {
    WordBoard board = BoardOf({"0|0|H|CAT", "0|0|V|COW"});
    const RestoredBoard restored = board.Restore({"132", "122"});
    EXPECT_THAT(Letters(board, restored.shown), ElementsAre('C'));
    EXPECT_THAT(Letters(board, restored.prizes), ElementsAre('T', 'O', 'W'));
    EXPECT_THAT(Letters(board, restored.beeCoins), ElementsAre('A'));
    // The caller has to put the prizes back itself, while the bee coin on the A is already in
    // place: the record is whole again after this loop alone.
    for (int cell : restored.prizes) board.PutCoin(cell);
    EXPECT_THAT(board.Record(&BoardCell::isCoin), ElementsAre("132", "122"));
}

TEST(WordBoard, ABoardRestoredCompleteLeavesItsLastWordOpen) {
    WordBoard board = BoardOf({"0|0|H|CAT", "2|0|H|COW"});
    board.Restore({"111", "111"});
    board.FindCompletedWords();
    ASSERT_TRUE(board.AllShown());
    // Only the first cell of the last word is hidden again, hence "011", and the word loses its
    // found mark. That leaves one word to swipe on a board that would otherwise have nothing to
    // play.
    EXPECT_EQ(board.ReopenLastWord(), board.Words()[1].cells[0]);
    EXPECT_THAT(board.UnfoundWords(), ElementsAre(1));
    EXPECT_THAT(board.Record(&BoardCell::isCoin), ElementsAre("111", "011"));
    EXPECT_EQ(board.Judge("COW", nullptr).verdict, SwipeVerdict::NewWord);
}

TEST(WordBoard, BeesShowFirstLettersAndLeaveCoinsOnTheRest) {
    WordBoard board = BoardOf({"0|0|H|CAT", "3|0|HA|DOG", "5|0|H|EMUS", "0|2|V|TIE"});  // TIE crosses at the T
    board.SetFlower(board.Words()[2].cells[3], true);
    EXPECT_THAT(board.BeeCandidates(), ElementsAre(0, 3)) << "neither alone nor under the butterfly";
    board.Reveal(std::vector{board.Words()[3].cells[1]});
    board.SendBees(board.BeeCandidates());
    EXPECT_THAT(board.Record(&BoardCell::hasFlower), ElementsAre("131", "000", "0002", "113"));
}

}  // namespace
}  // namespace pemmle
