// The models behind hints, extra words and tutorials, and the coin flights.
#include <set>

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "framework/runtime/loom.h"
#include "framework/utils/json.h"
#include "game/word/bonus_data.h"
#include "game/word/load_bonus_command.h"
#include "game/word/ruby_fly_command.h"
#include "game/word/score_data.h"
#include "game/word/single_coin_fly.h"
#include "game/word/skill_data.h"
#include "support/engine_test.h"
#include "ui/guides/guide_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;

class HintModels : public EngineTest {
protected:
    // Frames come first so that a started load can reach its background job. The two after the
    // wait let the main thread take over the result, without which a test could ask before the
    // data is handed in.
    static void FinishJobs() {
        Frames();
        Loom::WaitForJobs();
        Frames(2);
    }
};

// Being on a path is not enough for a hit: "te" lies on the way to "tea" but ends no word, and
// "teas" runs off the tree. Case counts, so "TEA" misses. Building refuses an empty word, while
// looking one up just answers false.
TEST(BonusTree, FindsWholeWordsOnly) {
    const TSTNode tree = TSTNode::Of({"tear", "tea", "tea", "team", "ate"});
    for (const char* word : {"tea", "tear", "team", "ate"}) EXPECT_TRUE(tree.Get(word)) << word;
    for (const char* word : {"", "t", "te", "teas", "tears", "eat", "TEA"}) EXPECT_FALSE(tree.Get(word)) << word;
    EXPECT_EQ(tree.NodeCount(), 8u);  // t-e-a-r-m and a-t-e: "tea" is held once
    EXPECT_THROW(TSTNode::Of({"tea", ""}), std::invalid_argument);
    EXPECT_FALSE(TSTNode::Of({}).Get("tea"));
}

// In UTF-8 é is the bytes C3 A9. As signed characters these would be negative and sort before "e"
// and "~"; as bytes they sort after both. Building and lookup must agree on that order, or words
// get lost.
TEST(BonusTree, OrdersLettersAsBytesAsTheListIsSorted) {
    const TSTNode tree = TSTNode::Of({"caf\xC3\xA9", "cafe", "cab", "caf~", "\xC3\xA9t\xC3\xA9"});
    for (const char* word : {"caf\xC3\xA9", "cafe", "cab", "caf~", "\xC3\xA9t\xC3\xA9"})
        EXPECT_TRUE(tree.Get(word)) << word;
    for (const char* word : {"caf", "caf\xC3", "\xC3\xA9t"}) EXPECT_FALSE(tree.Get(word)) << word;
}

TEST(BonusTree, StaysShallowOnASortedList) {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) words.push_back({a, b});
    }
    // Each of the 26 first letters has 26 second letters below it. Chained in sorted order that is
    // 26 + 26 = 52 levels; a balanced split needs about 5 per letter, so 16 leaves room.
    EXPECT_LE(TSTNode::Of({words.begin(), words.end()}).Height(), 16);  // put in this order, it would be 52
}

TEST_F(HintModels, EveryShippedWordIsFoundAndNothingElse) {
    for (int length = 3; length <= 8; ++length) {
        const std::string list = Assets::Load<TextAsset>(fmt::format("{}.txt", length))->text;
        const auto words = FromJson<std::vector<std::string>>(list);
        const std::set<std::string> listed(words.begin(), words.end());
        const auto [filedAs, tree] = ReadBonusList(list);
        EXPECT_EQ(filedAs, static_cast<std::size_t>(length));
        std::size_t found = 0;
        for (const std::string& word : listed) {
            found += tree.Get(word);
            for (std::size_t cut = 1; cut < word.size(); ++cut) {
                const std::string start = word.substr(0, cut);
                EXPECT_EQ(tree.Get(start), listed.contains(start)) << start;
            }
            std::string changed = word;
            changed.back() = changed.back() == 'z' ? 'a' : static_cast<char>(changed.back() + 1);
            // A changed word, such as "tea" turned into "teb", may happen to be listed too, so the
            // set decides the expected answer instead of a fixed false.
            EXPECT_EQ(tree.Get(changed), listed.contains(changed)) << changed;
            EXPECT_FALSE(tree.Get(word + "s")) << word;
        }
        EXPECT_EQ(found, listed.size()) << length << ".txt";
    }
}

TEST(BonusList, RefusesWhatIsNotAWholeListOfWords) {
    const struct {
        std::string_view text;
        bool json;  ///< broken as JSON, rather than a list without words
    } broken[] = {
        {"", true},
        {R"(["tea", "ate")", true},
        {R"(["tea", "at)", true},
        {R"(["tea"] x)", true},
        {R"("tea")", true},
        {R"(["tea", 3])", true},
        {R"(["tea", null])", true},
        {R"(["tea", ["ate"]])", true},
        {R"({"tea": "ate"})", true},
        {"[]", false},
        {R"(["tea", ""])", false},
    };
    // Text that is no JSON array of strings fails as JSON. A well-formed array that is empty or
    // holds an empty word fails with the type that building the tree throws.
    for (const auto& [text, json] : broken) {
        if (json) {
            EXPECT_THROW(ReadBonusList(text), JsonError) << text;
        } else {
            EXPECT_THROW(ReadBonusList(text), std::invalid_argument) << text;
        }
    }
}

TEST(BonusList, IsFiledUnderItsFirstWordAndReadsEscapes) {
    const auto [length, tree] = ReadBonusList(R"(["tear", "t\u0065a", "a\"b"])");
    EXPECT_EQ(length, 4u);
    for (const char* word : {"tear", "tea", "a\"b"}) EXPECT_TRUE(tree.Get(word)) << word;
}

// The word asked for matches in either case, but the listed word is kept as written. "Tea" in the
// list is therefore out of reach even for the very same spelling.
TEST_F(HintModels, AListedWordInCapitalsIsNeverABonusWord) {
    auto [length, tree] = ReadBonusList(R"(["Tea", "ate"])");
    DataManager::BonusData().AddToWordList(length, std::move(tree));
    for (const char* word : {"ate", "ATE"}) EXPECT_TRUE(DataManager::BonusData().IsInBonusWords(word)) << word;
    for (const char* word : {"Tea", "tea", "TEA"}) EXPECT_FALSE(DataManager::BonusData().IsInBonusWords(word)) << word;
}

TEST_F(HintModels, TheDictionaryArrivesInTheBackgroundButNotAcrossARestart) {
    LoadBonusCommand().Execute();
    // Clearing while the load is under way replaces the models it was started for. Its late result
    // must not end up in the new ones, which stay empty until the second load.
    DataManager::Clear();
    FinishJobs();
    EXPECT_FALSE(DataManager::BonusData().IsInBonusWords("TEA"));

    LoadBonusCommand().Execute();
    FinishJobs();
    for (const char* word : {"TEA", "Tame", "elephant"}) EXPECT_TRUE(DataManager::BonusData().IsInBonusWords(word));
    for (const char* word : {"", "at", "TAEM"}) EXPECT_FALSE(DataManager::BonusData().IsInBonusWords(word));
}

TEST_F(HintModels, ASaleLowersOnlyTheSpecificHintsPriceWhileItLasts) {
    UPlayerPrefs::SetInt("specifichint_cost", 25);
    SkillData& skills = DataManager::SkillData();
    skills.AddSpecificHintSale(0.5f, 30);
    skills.AddMultiHintSale(0.5f, 30);
    // Half of 25 is 12.5, which comes out as 12, and the 24 below is twice that lowered price. The
    // sale asked for the multi hint leaves its price untouched.
    EXPECT_EQ(skills.SpecificHintCost(), 12);
    EXPECT_EQ(skills.UseCountCostValue(PropType::specificHint), 24);
    EXPECT_EQ(skills.MultiHintCost(), SkillData::OriginalCost(PropType::multiHint));
    // One minute beyond the sale's 30, so the stored price of 25 counts again.
    Time::Jump(31min);
    EXPECT_EQ(skills.SpecificHintCost(), 25);
}

TEST_F(HintModels, OnlyARealGiftUnlocksTheMultiHint) {
    SkillData& skills = DataManager::SkillData();
    skills.AddMultiHintCount(0);
    skills.AddMultiHintCount(-1);
    EXPECT_FALSE(skills.MultiHintUnlock());
    skills.AddMultiHintCount(2);
    EXPECT_TRUE(skills.MultiHintUnlock());
    // Exactly 2 shows that the gift of -1 left no debt behind.
    EXPECT_EQ(skills.MultiHintRemainCount(), 2);
}

TEST_F(HintModels, AReplayScoresNothingAndTheDailyLevelScoresApart) {
    ScoreData& score = DataManager::ScoreData();
    // A run of n earns n - 1 points up to a limit of 6: 0, 1, 6 and again 6 for the run of 20.
    for (int run : {1, 2, 7, 20}) score.comboword(run);
    DataManager::LevelData().UnlockedLevel = 5;
    score.ExtraWord("TAME");
    EXPECT_EQ(score.PlayerScore(), 0);
    DataManager::LevelData().gameMode = GameMode::Daily;
    score.ExtraWord("TAMES");
    EXPECT_EQ(score.DailyScore(), 3);
    // The sum is 13 from the combos alone; neither extra word adds to it, not even the daily one
    // that scored 3.
    EXPECT_EQ(score.Score(), 0 + 1 + 6 + 6);
}

TEST_F(HintModels, RestoredProgressClosesOutgrownTutorials) {
    GuideData& guides = DataManager::GuideData();
    DataManager::LevelData().UnlockedLevel = 3;
    guides.CheckToClose();
    EXPECT_TRUE(guides.ShuffleAndHint());
    EXPECT_FALSE(guides.SpecificHint());
    EXPECT_FALSE(DataManager::PlayerData().Unlocked_ExtraWord());

    DataManager::LevelData().UnlockedWorld = 1;
    guides.CheckToClose();
    EXPECT_TRUE(guides.SpecificHint());
    EXPECT_TRUE(DataManager::PlayerData().Unlocked_ExtraWord());

    guides.newDailyGuideStep = 6;
    // The unreadable "x" turns the step into 0 instead of leaving the 6 set before. The unknown
    // key is dropped, and the last key, which has no value, does not disturb the 3 read earlier.
    guides.SaveToLocal("DailyGuidStep:x;Other:9;DailyGuidLevelIndex:3;DailyGuidLevelIndex");
    EXPECT_EQ(guides.GetUpLoadString(), "DailyGuidStep:0;DailyGuidLevelIndex:3;");
}

TEST_F(HintModels, CoinFlightsHaveTheirCountsAndLeaveNothingBehind) {
    UIManager windows;
    windows.Init();
    SceneObject& layer = UIManager::Layer(UIType::TopBar);
    // Pairs of coins asked for and coins seen in flight: 20 is cut to 8. Asking for none still has
    // to run the callback, since callers wait for it.
    for (auto [asked, flown] : {std::pair{0, 0}, {3, 3}, {20, 8}}) {
        bool done = false;
        Action<> callback{this, [&] { done = true; }};
        Loom::Current()->StartRoutine(FlyUtil::Fly({.from = {}, .count = asked, .callback = callback}));
        Pass(0.6f);
        EXPECT_EQ(layer.ChildCount(), flown);
        Pass(1);
        EXPECT_TRUE(done);
        EXPECT_EQ(layer.ChildCount(), 0);
    }

    RubyFlyCommand command;
    command.Data = RubyFlyData{RubyType::stack, SceneObject::Create("Chest")};
    command.Execute();
    EXPECT_EQ(layer.ChildCount(), 12);
    Pass(1.5f);
    EXPECT_EQ(layer.ChildCount(), 0);
}

}  // namespace
}  // namespace pemmle
