// Switching scenes behind the loading screen, and the way home from a level.
#include <fstream>

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/process_data.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "game/flow/back_button.h"
#include "game/flow/scene_load_manager.h"
#include "ui/ui_test.h"

namespace pemmle {
namespace {

/// Empty scenes under the names of the real ones, behind the shipped loading screens.
class SceneSwitch : public UiTest {
protected:
    // The scenes are overwritten before the mount. The music and sound commands are bound to
    // lists, so a test can read which files were asked for and in what order. The manager comes
    // last, when the listeners are already in place.
    SceneSwitch() {
        for (const char* scene : {SceneNames::kHome, SceneNames::kPlay, SceneNames::kDaily, SceneNames::kMap}) {
            std::ofstream(ShippedOrNew(fmt::format("{}.scene.xml", scene))) << "<scene/>";
        }
        Assets::Mount(assets.Path());
        CommandChannel::BindCommand(CommonCommandConst::PLAY_BGM,
                                    {this, [this](std::string music) { tunes.push_back(music); }});
        CommandChannel::BindCommand(CommonCommandConst::PLAY_SFX,
                                    {this, [this](std::string sound) { sounds.push_back(sound); }});
        EventDispatcher::AddEventListener(GlobalEvents::SceneChanged, {this, [this] { ++announced; }});
        AppFacade::AddManager<SceneLoadManager>();
    }

    // Searches the subfolders too, so that a shipped scene is replaced where it lies and no second
    // file of the same name appears beside it.
    std::filesystem::path ShippedOrNew(const std::string& file) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets.Path())) {
            if (entry.path().filename() == file) return entry.path();
        }
        return assets.Path() / file;
    }

    // Valid only while the manager is registered, so not after a test has removed it.
    static SceneLoadManager& Loader() { return *AppFacade::GetSceneLoadManager(); }

    /// Straight to it, as the start does.
    static void Enter(const char* scene) {
        Scenes::Load(scene);
        Frames(3);
        // A failed assertion leaves only Enter, not the test that called it.
        ASSERT_EQ(Scenes::ActiveName(), scene);
    }

    static bool Covered() { return Covers() > 0; }
    // Counts instead of just finding one, as a second cover stacked over the first would look the
    // same on the screen.
    static int Covers() {
        return static_cast<int>(
            std::ranges::count_if(Scenes::Roots(), [](const auto& root) { return root->Name() == "LoadingScreen"; }));
    }

    std::vector<std::string> tunes, sounds;
    int announced = 0;
};

TEST_F(SceneSwitch, CoversTheScreenClosesTheWindowsAndUncoversASecondAfterTheNewSceneIsThere) {
    Enter(SceneNames::kMap);
    UIManager::OpenUIAsync(UIKeys::NormalNotice, {.args = {std::string("Hello")}});
    Pass(1);
    // Forgets what was played so far, so the tune checked at the end can only come from the
    // switch.
    tunes.clear();
    ASSERT_THAT(Visible(), testing::Contains(UIKeys::NormalNotice));

    Loader().LoadSceneAsync(SceneNames::kHome);
    Frames(2);
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(DataManager::ProcessData().IsLoadingState);
    // The loading state ends as soon as the new scene is there, well before the cover goes: after
    // 0.6 seconds the state is off and the cover still up, after 1.8 seconds both are gone.
    Pass(0.6f);
    EXPECT_FALSE(DataManager::ProcessData().IsLoadingState);
    EXPECT_THAT(Visible(), testing::IsEmpty());
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kHome);
    EXPECT_TRUE(Covered()) << "the cover stays for a second over the new scene";
    Pass(1.2f);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(tunes, std::vector<std::string>{"home.ogg"});
}

TEST_F(SceneSwitch, EachSceneBringsItsMusicAndAPlaySceneThatOfItsSubworldOrTheDailyTune) {
    struct Case {
        const char* scene;
        GameMode mode;
        int subworld;
        const char* music;  ///< empty when it stays as it was
    };
    // The mode picks the daily tune whatever the subworld is. A play scene with subworld -1 has no
    // tune of its own, so no music command may be sent.
    for (auto [scene, mode, subworld, music] : {Case{SceneNames::kHome, GameMode::Classic, 0, "home.ogg"},
                                                {SceneNames::kMap, GameMode::Classic, 0, "home.ogg"},
                                                {SceneNames::kPlay, GameMode::Classic, 0, "play1.ogg"},
                                                {SceneNames::kPlay, GameMode::Classic, 7, "play4.ogg"},
                                                {SceneNames::kPlay, GameMode::Classic, -1, ""},
                                                {SceneNames::kDaily, GameMode::Daily, 2, "daily.ogg"}}) {
        // Starts from a scene other than the target, so that each round is a real change of scene.
        Enter(scene == SceneNames::kMap ? SceneNames::kHome : SceneNames::kMap);
        LevelData& levels = DataManager::LevelData();
        // Mode and subworld are set before the request, since the tune is chosen from them during
        // the switch.
        levels.gameMode = mode;
        levels.CurrentSubWorld = subworld;
        tunes.clear();
        Loader().LoadSceneAsync(scene);
        Pass(3);
        ASSERT_EQ(Scenes::ActiveName(), scene);
        EXPECT_EQ(tunes, *music ? std::vector<std::string>{music} : std::vector<std::string>{})
            << scene << " in subworld " << subworld;
    }
}

TEST_F(SceneSwitch, OnlyTheUsualSwitchAnnouncesTheNewSceneASecondAfterTheRequest) {
    Enter(SceneNames::kMap);
    // This way of switching must stay silent even after three seconds, so the count of 1 below can
    // only come from LoadScene.
    Loader().LoadSceneAsync(SceneNames::kHome);
    Pass(3);
    EXPECT_EQ(announced, 0);

    Loader().LoadScene(SceneNames::kPlay);
    // The checks at 0.9 and 1.1 seconds enclose the moment of the announcement from both sides.
    Pass(0.9f);
    EXPECT_EQ(announced, 0);
    Pass(0.2f);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kPlay);
}

TEST_F(SceneSwitch, ASecondSwitchTakesDownTheCoverThatTheDailyStarsWereLeftOn) {
    Enter(SceneNames::kDaily);
    // After 1.5 seconds the cover with the stars is still up, so it does not go by itself here.
    // The next switch has to remove it before putting up its own: one cover, and no star left in
    // the scene.
    Loader().LoadSceneAsync(SceneNames::kHome, fmt::format(UIPrefabName::LoadingDailyStarPrefab, 2));
    Pass(1.5f);
    ASSERT_TRUE(Scenes::Find("Img_Star_02"));
    Loader().LoadSceneAsync(SceneNames::kMap);
    Frames(2);
    EXPECT_EQ(Covers(), 1);
    EXPECT_FALSE(Scenes::Find("Img_Star_02"));
}

TEST_F(SceneSwitch, ARestartDuringTheCoverLeavesNoSwitchUnderWay) {
    Enter(SceneNames::kHome);
    Loader().LoadSceneAsync(SceneNames::kMap);
    Frames(2);
    // Makes sure that the switch really is under way; otherwise the check at the end would prove
    // nothing.
    ASSERT_TRUE(DataManager::ProcessData().IsLoadingState);
    // The loading state is kept in the process data, which outlives the manager. It therefore has
    // to be cleared when the manager goes, as the routine that would have cleared it is cut off.
    AppFacade::RemoveManager<SceneLoadManager>();  // as a restart takes the managers down
    Frames();
    EXPECT_FALSE(DataManager::ProcessData().IsLoadingState) << "the back button and the notices would stay dead";
}

TEST_F(SceneSwitch, TheBackButtonGoesHomeOnlyFromALevel) {
    struct Case {
        const char* scene;
        bool goesHome;
    };
    for (auto [scene, goesHome] :
         {Case{SceneNames::kPlay, true}, {SceneNames::kDaily, true}, {SceneNames::kMap, false}}) {
        Enter(scene);
        // The daily round sets this flag, and the map round after it would otherwise find it still
        // set.
        DataManager::ProcessData().IntoMapShowDailyPanel = false;
        sounds.clear();
        // A new button for each round, because a click removes it in any scene, even where it
        // leads nowhere.
        SceneObject& button = Build("<object><BackButton/></object>");
        Frames();
        button.Get<BackButton>()->OnClick();
        Pass(3);
        EXPECT_EQ(Scenes::ActiveName(), goesHome ? SceneNames::kHome : scene) << scene;
        EXPECT_EQ(DataManager::ProcessData().IntoMapShowDailyPanel, scene == SceneNames::kDaily) << scene;
        EXPECT_THAT(sounds, testing::Contains("entergame.wav")) << scene;
        // Inactive objects are searched too, so a button that is only hidden would be found and
        // fail the check.
        EXPECT_EQ(Scenes::FindOfType<BackButton>(Include::Inactive), nullptr) << "it takes itself away in " << scene;
    }
}

}  // namespace
}  // namespace pemmle
