// Components of the word game that work without a level being played.
#include <nlohmann/json.hpp>

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/image.h"
#include "engine/draw/line.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "game/flow/map_data.h"
#include "game/word/board_parts.h"
#include "game/word/cell.h"
#include "game/word/combo_manager.h"
#include "game/word/guide_cell.h"
#include "game/word/score_data.h"
#include "game/word/score_displays.h"
#include "game/word/text_preview.h"
#include "game/word/word_effects.h"
#include "game/word/word_lib.h"
#include "monetization/store/currency_data.h"
#include "support/engine_test.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {
namespace {

class SceneParts : public EngineTest {
protected:
    // The stored values go before the models, so that models created after the clearing cannot
    // fill themselves from what an earlier test saved.
    SceneParts() {
        UPlayerPrefs::DeleteAll();
        DataManager::Clear();
    }
};

TEST_F(SceneParts, PastTheLastWorldTheBackgroundStaysInIt) {
    auto pictureOfWorld = [](int world) {
        DataManager::LevelData().CurrentWorld = world;
        SceneObject& changer = Build(R"(<object><BackgroundChanger front="A" back="B"/>
            <object name="A"><Image/></object><object name="B"><Image/></object></object>)");
        Pass(0.5f);
        return changer.Find("B")->Get<Image>()->sprite;
    };
    const int worlds = DataManager::MapData().WorldCount();
    // The picture must exist before it is compared, or two missing pictures would count as the
    // same one.
    const Asset<Sprite> last = pictureOfWorld(worlds - 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(pictureOfWorld(worlds), last);
}

TEST_F(SceneParts, TheAnswerWindowTellsTheFirstWordWithAHiddenCell) {
    UIManager windows;
    windows.Init();
    DataManager::LevelData().UnlockedLevel = 1;  // WON, NOW and OWN
    // Each pair is a saved record and the word to be told. The single full row of the first record
    // does not keep WON from being told, although the level has three words. In the second, OWN is
    // the first word with a 0. With nothing hidden, no window stays open.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"111"}, "WON"}, {{"111", "111", "010"}, "OWN"}, {{"111", "111", "111"}, "closed"}};
    for (const auto& [record, answer] : cases) {
        DataManager::LevelData().SetLevelProgress(record);
        UIManager::OpenUIAsync("AnswerDialog.prefab");
        Pass(2);
        Ref<UIWindowBase> window = UIManager::GetUI("AnswerDialog.prefab");
        EXPECT_EQ(window ? window->Object().Find("Answer")->Get<Text>()->GetText() : "closed", answer);
        if (window) window->Close();
        // Gives the closed window time to go before the next round asks for the same prefab.
        Pass(1);
    }
}

TEST_F(SceneParts, MarkersRevealPooledCellsAndOnlyFiveAreKept) {
    SceneObject& pools = Build(R"(<object><CellPool cellPrefab="Cell"/><ItemPool/></object>)");
    ItemPool& markers = *pools.Get<ItemPool>();
    markers.preCellPrefab = ParseLayout("<object><PreCell/></object>");
    std::vector<Ref<PreCell>> used;
    for (int i = 0; i < 7; ++i) {
        Ref<Cell> cell = pools.Get<CellPool>()->GetCell();
        cell->letter = "A";
        // Giving the marker its cell is what fills in the cell's text, as checked next.
        used.emplace_back(markers.GetPreCell())->Init(*cell);
        EXPECT_EQ(cell->letterText->GetText(), "A");
    }
    for (const Ref<PreCell>& marker : used) markers.ReturnPreCell(marker);
    Frames();
    // Seven markers come back and two are let go, which takes effect after a frame. The search
    // includes inactive objects because a marker waiting in the pool may be switched off. The
    // first one returned is then the first handed out again.
    EXPECT_EQ(pools.GetAllInChildren<PreCell>(Include::Inactive).size(), 5u);
    EXPECT_EQ(markers.GetPreCell(), used.front());
}

TEST_F(SceneParts, TheOldScoreIsSeededOnceFromTheLevelsPassed) {
    DataManager::LevelData().UnlockedLevel = 4;
    ScoreController::CountLastScore();
    ScoreController::AddScore(3);
    ScoreController::CountLastScore();
    // Four passed levels seed 20 points, five for each, and 3 are added. The second seeding
    // neither adds another 20 nor resets the sum.
    EXPECT_EQ(ScoreController::GetScore(), 23);
}

TEST_F(SceneParts, PointsPopUpOnlyWhenTheyHaveAPicture) {
    SceneObject& popUps = Build(R"(<object><ScoreUI scoreImage="coin, fx_star"/></object>)");
    // The pictures stand for scores from 1 upwards: 2 takes the second, "fx_star", while 0 lies
    // before the list and 15 beyond it, so neither makes a pop-up.
    for (int score : {0, 2, 15}) ScoreUI::instance->ShowComboScore(score);
    ASSERT_EQ(popUps.ChildCount(), 1);
    EXPECT_EQ(popUps.Child(0).Get<Image>()->sprite, Assets::Load<Sprite>("fx_star"));
    Pass(1.2f);
    EXPECT_EQ(popUps.ChildCount(), 0);
}

TEST_F(SceneParts, ARunWithoutPopUpsEarnsNoPraisePoints) {
    SceneObject& combos = Build(R"(<object><ComboManager compliment="Praise" comboBGEffect="Glow"/>
        <object name="Praise"><Compliment previewBar="."/></object>
        <object name="Glow"><ComboBGEffect BG_Combo="Run" BG_Combo_max="LongRun"/>
          <object name="Run"><Image/></object><object name="LongRun"><Image/></object></object></object>)");
    Frames();
    // The layout has no ScoreUI. The run must still count as a combo, but the player's score stays
    // at 0.
    combos.Get<ComboManager>()->Combo(2);
    Pass(1);
    EXPECT_TRUE(combos.Get<ComboManager>()->IsComboStatus());
    EXPECT_EQ(DataManager::ScoreData().PlayerScore(), 0);
}

/// A hand-made cell's coin is the player's in the frame that shows the cell, with the record of it; its flight to the
/// counter only shows it, and a cell that goes before it has flown shows it at once.
TEST_F(SceneParts, AHandMadeCellsCoinIsStoredAsTheCellIsShown) {
    CurrencyData& coins = DataManager::CurrencyData();
    const auto recorded = [] {
        const std::string record = UPlayerPrefs::GetString("prop_statistics_reward");
        // Before the first coin there is no record, and parsing an empty string would throw.
        return record.empty() ? 0 : nlohmann::json::parse(record).value("coin", 0);
    };
    for (bool goesAtOnce : {false, true}) {
        SCOPED_TRACE(goesAtOnce ? "the cell goes at once" : "the coin flies");
        SceneObject& board = Build(R"(<object><object name="Counter"/>
            <object name="Cell" use="GuideCell" letter="D"><GuideCell rubyBalance="Counter" TextPreviewTrans="Counter"/>
            </object></object>)");
        GuideCell& cell = *board.Find("Cell")->Get<GuideCell>();
        cell.cellIndex = 4;
        cell.ShowCoin(0);
        Pass(1.5f);
        // Taken right before the cell is shown, because the second round starts from the balances
        // the first one left. The checks that follow run without a frame in between, so the coin
        // must be stored within the call itself.
        const int stored = coins.CurrentBalance(), shown = coins.ShownBalance(), given = recorded();
        cell.SetShown();
        EXPECT_EQ(coins.CurrentBalance(), stored + 1);
        EXPECT_EQ(recorded(), given + 1);
        EXPECT_EQ(coins.ShownBalance(), shown) << "the counters wait for the coin";
        if (goesAtOnce) Destroy(board);
        Pass(2);
        // Neither the landing nor the early end of the flight may store the coin a second time.
        EXPECT_EQ(coins.CurrentBalance(), stored + 1);
        EXPECT_EQ(recorded(), given + 1);
        EXPECT_EQ(coins.ShownBalance(), shown + 1);
    }
}

TEST_F(SceneParts, AFlyingWordFoldsToItsMiddle) {
    SceneObject& word = Build(R"(<object size="400 100"><CanvasGroup/><HorizontalGroup/>
        <FlyText textcell="Label" content="." BackgroundImage="." BackgroundCanvasgroup="."/></object>)");
    int calls = 0;
    word.Get<FlyText>()->SetWord("CAT", 400);
    word.Get<FlyText>()->DoGoCenter({}, {this, [&] { ++calls; }});
    // At 0.9 seconds the letters are still spread in reading order; a second later they share the
    // middle. The callback counter must outlive the flight, as it is captured by reference.
    Pass(0.9f);
    EXPECT_LT(word.Child(0).LocalPosition().x, word.Child(2).LocalPosition().x);
    Pass(1);
    for (const Ref<SceneObject>& letter : word.Children()) EXPECT_NEAR(letter->LocalPosition().x, 0, 0.01f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneParts, ParticlesStartOnALineAndAreDrawnToATarget) {
    // The lifetime of 9 seconds outlasts the test, so the coins are still there to be measured at
    // the end.
    SceneObject& effect = Build(R"(<object><Line width="10"/><LineDrawerMesh par="."/><CoinsEffect/>
        <Particles playOnEnable="false" burst="8" lifetime="9"/><object name="Goal" pos="900 -900"/></object>)");
    effect.Get<Line>()->points = {{100, 0}, {100, 300}};
    effect.Get<LineDrawerMesh>()->Begin(*effect.Get<Line>());
    effect.Get<CoinsEffect>()->Fly(effect.Find("Goal"));
    Frames(2);
    ASSERT_EQ(effect.Get<Particles>()->Live().size(), 8u);
    // The line runs straight up at x = 100 with a width of 10, so its edges are 5 to either side.
    // This is checked after two frames, before the pull towards the goal has moved the coins
    // noticeably.
    for (const auto& coin : effect.Get<Particles>()->Live()) EXPECT_NEAR(coin.position.x, 100, 5);
    Pass(3);
    for (const auto& coin : effect.Get<Particles>()->Live()) EXPECT_LT(Distance(coin.position, {900, -900}), 1);
}

TEST_F(SceneParts, TheWordPreviewClearsAVerdictAlsoWhileHiddenButNotTheWordSwipedAfterIt) {
    SceneObject& bar = Build(R"(<object><TextPreview content="Content" background="Content" Texts="Content/*"/>
        <object name="Content" active="false"><Shape/><Animator clips="preview"/>
          <object name="Slot$n" repeat="4"><Text/></object></object></object>)");
    TextPreview& preview = *bar.Get<TextPreview>();
    const SceneObject& content = *bar.Find("Content");

    preview.SetWord("CAT");
    preview.SetWrongColor();
    Pass(0.5f);
    // The verdict's clearing is still pending here. The new word has to call it off, or DOG would
    // vanish with the verdict on CAT.
    preview.SetWord("DOG");  // swiped before the verdict has gone
    Pass(1);
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_EQ(preview.Texts[0]->GetText(), "D");

    preview.SetAnswerColor();
    // Hiding the bar stops it from being updated, yet the verdict must be gone when the bar comes
    // back.
    bar.SetActive(false);
    Pass(1);
    bar.SetActive(true);
    EXPECT_FALSE(content.ActiveSelf());
}

TEST(ClassicWordLib, FindsSubworldsByTheirWorldsOwnIndex) {
    ClassicWordLib library;
    // The world with index 7 sits at position 0 of the list. GetWorldByIndex goes by position and
    // finds nothing at 7, while the level lookups go by the world's own index and find nothing for
    // 0. Subworld 1 holds one level; a subworld 2 does not exist and counts as 0 levels.
    library.worldlist = {{7, {SubWorld(), SubWorld(SubWordLayout{{LevelLayout()}})}}};
    EXPECT_EQ(library.GetWorldByIndex(7), nullptr);
    EXPECT_NE(library.GetGameLevel(7, 1, 0), nullptr);
    EXPECT_EQ(library.GetGameLevel(0, 1, 0), nullptr);
    EXPECT_EQ(library.GetGameLevelCount(7, 2), 0);
}

}  // namespace
}  // namespace pemmle
