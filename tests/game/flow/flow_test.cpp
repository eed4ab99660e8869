// The map's model and its unlocking, the wait for a patch, and the handing over of rewards.
#include <fstream>

#include "analytics/tracking/prop_statistics_data.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/image.h"
#include "engine/widgets/scroll_view.h"
#include "game/flow/comm_single_reward_dialog.h"
#include "game/flow/hot_fix_mgr.h"
#include "game/flow/map_data.h"
#include "game/flow/map_panel.h"
#include "game/flow/reward_item_type.h"
#include "game/flow/reward_mgr.h"
#include "game/word/skill_data.h"
#include "monetization/store/currency_data.h"
#include "ui/ui_test.h"

namespace pemmle {

namespace {

// Name and cell type both carry the row number, so a value read from the model tells which row it
// came from. Row 237 is world 47, subworld 2, since 47 * 5 + 2 = 237.
std::vector<MapConfig_Data> MapRows(int worlds) {
    std::vector<MapConfig_Data> rows(worlds * Const::NUM_SUBWORLD);
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i].WorldIndex = i / Const::NUM_SUBWORLD;
        rows[i].SubWorldIndex = i % Const::NUM_SUBWORLD;
        rows[i].WorldName = fmt::format("Row {}", i);
        rows[i].CellType = i;
    }
    return rows;
}

// The very first subworld has 12 levels and the others 18. World 0 thus ends at 12 + 4 * 18 = 84,
// later worlds have 90 levels, and world 2 starts at 84 + 90 + 1 = 175.
TEST(MapModel, LevelRangesFollowTheShortFirstSubworld) {
    EXPECT_EQ(LevelRange::OfSubWorld(0, 0).Text(), "1-12");
    EXPECT_EQ(LevelRange::OfSubWorld(0, 4).Text(), "67-84");
    EXPECT_EQ(LevelRange::OfSubWorld(2, 0).Text(), "175-192");
    EXPECT_EQ(LevelRange::OfWorld(0).Text(), "1-84");
    EXPECT_EQ(LevelRange::OfWorld(2).Text(), "175-264");
}

TEST(MapModel, LateWorldsKeepTheirNamesAndRepeatTheLooks) {
    MapData map;
    map.Build(MapRows(98));
    EXPECT_EQ(map.GetMapWorldData(97).WorldName, "Row 485");
    // World 97 has the name of its own row, 97 * 5 = 485, but the cell look of world 1. World 47
    // still has its own.
    EXPECT_EQ(map.GetMapWorldData(97).GetCellType(2), map.GetMapWorldData(1).GetCellType(2));
    EXPECT_EQ(map.GetMapWorldData(47).GetCellType(2), 237);
    // An index past the end gives the last world, not an error.
    EXPECT_EQ(map.GetMapWorldData(98).worldIndex, 97);
    EXPECT_EQ(map.GetMapWorldData(3).GetPanColor(5), Color::FromRgb(0x0EB42D));
}

TEST(MapModel, StrayRowsAreLeftOut) {
    auto rows = MapRows(3);
    // 14 rows are left, which fill only two worlds, so the third is not counted.
    rows.pop_back();
    // Subworld 9 does not exist. The row is skipped and its place keeps the default cell type 0,
    // while the world itself still counts.
    rows[1].SubWorldIndex = 9;
    MapData map;
    map.Build(rows);
    EXPECT_EQ(map.WorldCount(), 2);
    EXPECT_EQ(map.GetMapWorldData(0).GetCellType(1), 0);
}

/// The shipped assets, but for a play scene with nothing in it.
class MapWindow : public UiTest {
protected:
    // The assets are copied so that the play scene can be emptied without touching the shipped
    // one. The scene is replaced before the mount, and the map data is set up before the scene
    // loads, since the map window needs both.
    MapWindow() {
        std::filesystem::copy("assets", shipped.Path(), std::filesystem::copy_options::recursive);
        std::ofstream(shipped.Path() / "layouts/word/PlayScene1080P.scene.xml") << "<scene/>";
        Assets::Mount(shipped.Path());
        DataManager::MapData().Initialize();
        Scenes::Load("PlayScene1080P");
        Frames(5);
    }

    // Stays mounted for the whole test, so it belongs to the fixture and not to the constructor.
    TempFolder shipped;
};

TEST_F(MapWindow, AFinishedWorldIsPassedAndTheNextOpensBeforeTheListCanBeScrolled) {
    // Worlds count from 0 here, while the scene objects count from 1: world 3 is the object
    // World4. The map first stands on level index 17, the last of world 2, and the list is locked
    // until the passage is over.
    DataManager::LevelData().UnlockedWorld = 3;
    UIManager::OpenUIAsync(UIKeys::MapDialog, {.args = {true}});
    Pass(1);
    Ref<MapPanel> map = Scenes::FindOfType<MapPanel>();
    Ref<ScrollView> list = map->Object().GetInChildren<ScrollView>();
    EXPECT_EQ(map->Position().world, 2);
    EXPECT_EQ(map->Position().level, 17);
    EXPECT_FALSE(list->Enabled());
    // Must be read before the passage has run, as the unlocking makes the same object taller.
    const float lockedHeight = Scenes::Find("World4")->Size().y;

    Pass(12);
    EXPECT_EQ(map->Position().world, 3);
    EXPECT_TRUE(list->Enabled());
    EXPECT_GT(Scenes::Find("World4")->Size().y, lockedHeight);
    std::vector<std::string> texts;
    for (const auto& text : Scenes::Find("World4")->GetAllInChildren<Text>()) texts.push_back(text->GetText());
    // World 3 starts after 84 + 2 * 90 = 264 levels, so its first subworld covers 265 to 282.
    EXPECT_THAT(texts, testing::Contains("265-282"));
}

TEST_F(MapWindow, AWorldAheadShowsItsOwnLandscape) {
    UIManager::OpenUIAsync(UIKeys::MapDialog);
    Pass(2);
    // Gives null when the card has no picture object, which is why the loop asserts the sprite
    // before asking for its name.
    auto landscapeOf = [](int world) {
        Ref<SceneObject> picture = Scenes::Find(fmt::format("World{}/Card/Landscape/Picture", world + 1));
        return picture ? picture->Get<Image>()->sprite : nullptr;
    };
    for (int world : {1, 2}) {
        ASSERT_TRUE(landscapeOf(world)) << world;
        EXPECT_EQ(landscapeOf(world)->Name(), DataManager::MapData().SubworldIcon(world, 0)->Name()) << world;
    }
    // Without this, one picture shown on both cards could go unnoticed if the model gave the same
    // icon twice.
    EXPECT_NE(landscapeOf(1)->Name(), landscapeOf(2)->Name());
}

class Gifts : public EngineTest {};

TEST_F(Gifts, AreTalliedTogetherAndGrantedOnlyWhenAsked) {
    // Pairs of reward type and amount. Type 10 is coins and appears twice on purpose: 5 + 10 must
    // be added up to 15.
    const RewardMgr::Gift gifts[] = {{10, 5}, {14, 3}, {10, 10}, {13, 2}};
    const int coins = DataManager::CurrencyData().CurrentBalance();
    // Both rounds record the tally, but only the second pays. That the record still says 15 after
    // it shows that a new tally replaces the old one and is not added to it.
    for (bool give : {false, true}) {
        RewardMgr::RewardGifts(gifts, give, RewardLocation::rate);
        EXPECT_EQ(DataManager::CurrencyData().CurrentBalance(), coins + (give ? 15 : 0));
        EXPECT_EQ(DataManager::PropStatisticsData().Reward().once.coin, 15);
        EXPECT_EQ(DataManager::PropStatisticsData().Reward().once.hint3, 2);
    }
    EXPECT_EQ(DataManager::SkillData().MultiHintRemainCount(), 2);

    const RewardMgr::Gift bees[] = {{14, 3}};
    RewardMgr::RewardGifts(bees, true, RewardLocation::rate);
    EXPECT_EQ(DataManager::PropStatisticsData().Reward().once.coin, 15) << "a list without coins or hints is no reward";
}

class HotFix : public EngineTest {};

TEST_F(HotFix, TheStartGoesOnAfterOneSecondWithAPatchAndAfterFiveWithout) {
    // An empty patch file still counts as a patch, so it waits one second. With nullptr no file is
    // written, and the new folder of each round keeps the patch of the round before out of sight.
    for (auto [patch, seconds] : {std::pair{"", 1}, {"some code", 1}, {nullptr, 5}}) {
        TempFolder folder;
        if (patch) std::ofstream(folder.Path() / "game_code.txt") << patch;
        Assets::Mount(folder.Path());
        int calls = 0;
        SceneObject::Create("Boot").Add<Component>().StartRoutine(HotFixMgr::Init(Unowned([&] { ++calls; })));
        // Two frames before the time is up nothing may have been called. Eight frames later the
        // call must have come, exactly once; the few spare frames allow for the routine's own
        // start.
        Frames(seconds * Time::kFramesPerSecond - 2);
        EXPECT_EQ(calls, 0);
        Frames(8);
        EXPECT_EQ(calls, 1);
    }
}

class RewardDialog : public UiTest {
protected:
    RewardDialog() { Assets::Mount("assets"); }

    static std::string Count() { return Scenes::Find("Panel/Count")->Get<Text>()->GetText(); }
    static void Wait(float seconds) { Frames(RoundToInt(seconds * Time::kFramesPerSecond)); }
};

TEST_F(RewardDialog, ShowsEachRewardInTurnAndPaysOnlyCoins) {
    const int before = DataManager::CurrencyData().CurrentBalance();
    int closed = 0;
    // The callback belongs to the whole list, not to one reward: it is still uncalled when the
    // second reward shows, and runs once after the last claim.
    CommSingleRewardDialog::Display(
        OpenType::Over,
        {{static_cast<int>(RewardItemType::Coin), 25}, {static_cast<int>(RewardItemType::HouseMoney), 300}},
        Unowned([&] { ++closed; }));
    for (const char* count : {"x25", "x300"}) {
        Wait(3);
        EXPECT_EQ(Count(), count);
        EXPECT_EQ(closed, 0);
        Tap("Panel/Claim");
    }
    Wait(2);
    EXPECT_EQ(closed, 1);
    // House money is shown like the coins but is not added to this balance, which grows by the 25
    // coins alone.
    EXPECT_EQ(DataManager::CurrencyData().CurrentBalance(), before + 25);
}

}  // namespace

}  // namespace pemmle
