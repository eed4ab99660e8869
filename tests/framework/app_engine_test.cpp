// The engine with its real modules: starting, restarting, sound and the back key.
#include "framework/engine/app_engine.h"

#include "app/game_parts.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/models/player_records.h"
#include "data/models/process_data.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/storage/prefs.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/game_setting.h"
#include "framework/events/event_dispatcher.h"
#include "framework/input/key_event_manager.h"
#include "framework/runtime/singleton.h"
#include "framework/runtime/timers_manager.h"
#include "framework/sound/sound_manager.h"
#include "game/flow/app_restart.h"
#include "game/flow/classic_entry.h"
#include "platform/reporting/event_sink.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;

// Counts its dispatches, so a test can tell whether an event reached its binding.
struct CountingCommand : ICommand {
    void Execute() override { ++runs; }
    int runs = 0;
};

/// Stands where the boot component does.
class Boot : public Component {
    void Update() override { AppEngine::Update(); }
    void OnPause(bool paused) override { AppEngine::ApplicationPause(paused); }
};

class Game : public EngineTest {
protected:
    // The parts are installed once per test, while Start may run many times in it.
    Game() { InstallGameParts(); }

    // Brings the engine up under a fresh root and waits until the start callback has run exactly
    // once more. A failed ASSERT leaves only this function, so the calling test goes on after it.
    void Start() {
        SceneObject& root = SceneObject::Create("Boot");
        root.Add<Boot>();
        root.Add<AppResetDataManager>();
        // The counter keeps growing over restarts, so each start is measured against its value
        // from before.
        int before = starts;
        AppEngine::Init(root, {this, [this] { ++starts; }});
        // Bound after Init, so that a restart request reaches the short teardown below. The start
        // callback must not have run by this point, which the next assertion checks.
        CommandBinder::AddBinding(GameEvent::AppRestart, std::make_shared<Restart>());
        CommandBinder::AddBinding(GameEvent::LocalNotification, notifications);
        ASSERT_EQ(starts, before) << "commands are bound before the start completes";
        Frames(3);
        ASSERT_EQ(starts, before + 1);
    }

    // Plays an absence by losing focus, moving the clock and regaining focus. No real time passes,
    // and it runs no frames itself, so what the tests check afterwards has happened on the return
    // of focus.
    static void LeaveFor(std::chrono::seconds absence) {
        Loop::SetFocus(false);
        Time::Jump(absence);
        Loop::SetFocus(true);
    }

    int starts = 0;
    // The same object is bound at each start, so its count carries on across restarts.
    std::shared_ptr<CountingCommand> notifications = std::make_shared<CountingCommand>();

private:
    /// The teardown of a restart, without the first scene, so that the test decides when the next start comes.
    struct Restart : ICommand {
        void Execute() override {
            // The engine goes down first and its root object after it, so RootDisplay must still
            // answer once Destroy has returned.
            AppEngine::Destroy();
            Destroy(AppEngine::RootDisplay());
        }
    };
};

// Stands for a singleton component that has to disappear with a restart.
struct Manager : MonoSingleton<Manager> {};

TEST_F(Game, TwentyRestartsLeaveNothingBehind) {
    // Four numbers that would grow with a leak: scene objects, event listeners, and the listeners
    // on the log and on scene loading.
    auto footprint = [] {
        return std::tuple(Scenes::ObjectCount(), EventDispatcher::ListenerCount(), Log::Written().Count(),
                          Scenes::Loaded().Count());
    };
    std::optional<decltype(footprint())> first;
    for (int i = 0; i < 20; ++i) {
        Start();
        // Made before the measurement, so that the singleton is part of the footprint in each
        // round.
        Ref<Manager> manager = Manager::Instance();
        // The first running engine is the yardstick; the rounds after it must match it exactly.
        if (!first) first = footprint();
        EXPECT_EQ(footprint(), first);

        // From inside a module, and twice over, as replies from a server can.
        for (int n = 0; n < 2; ++n) {
            TimersManager::SetTimer(0.01f, {this, [] { CommandBinder::DispatchBinding(GameEvent::AppRestart); }});
        }
        Frames(2);
        EXPECT_FALSE(AppEngine::IsRunning());
        // The Ref turns false once its object is destroyed, which shows that the singleton went
        // too.
        EXPECT_FALSE(manager);
    }
}

// The match covers both order and number, so adding, removing or moving a module means changing
// this list as well.
TEST_F(Game, RegistersItsFourteenModulesInTheOrderTheyRun) {
    Start();
    EXPECT_THAT(
        AppEngine::ModuleNames(),
        testing::ElementsAre("TimeHeart", "DownloadManager", "TimersManager", "ObjectPoolManager", "SoundManager",
                             "UIManager", "PurchaserManager", "AdManager", "NetworkManager", "SDKManager",
                             "AsyncTaskManager", "KeyEventManager", "SystemManager", "UserTrackManager"));
    AppEngine::Destroy();
    EXPECT_THAT(AppEngine::ModuleNames(), testing::IsEmpty());
}

// The engine is started three times in all. If an earlier start left its log listener behind, the
// one exception would be reported two or three times.
TEST_F(Game, ReportsALoggedExceptionOnceHoweverOftenTheGameStarted) {
    int reports = 0;
    // The comparison adds 1 for a matching event and 0 for another.
    EventSink::Recorded().Add({this, [&](const RecordedEvent& event) { reports += event.name == "PlayerException"; }});
    Start();
    for (int restart = 0; restart < 2; ++restart) {
        AppEngine::Destroy();
        Start();
    }
    Log::Error("Broken: only an error");
    EXPECT_EQ(reports, 0);
    Log::Exception(std::runtime_error("broken"));
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(reports, 1);
}

TEST_F(Game, TwoRestartRequestsLoadTheFirstSceneOnce) {
    Start();
    Assets::Mount("tests/framework/assets");  // an empty first scene
    std::vector<std::string> loaded;
    Scenes::Loaded().Add({this, [&](const std::string& scene) { loaded.push_back(scene); }});
    // Set to false here, so that the true at the end can only come from the restart.
    DataManager::ProcessData().FirstLoadLoginScene = false;

    // Both requests are made before a frame runs, so the second finds the first still pending.
    AppRestartCommand().Execute();
    AppRestartCommand().Execute();
    Frames(10);
    EXPECT_THAT(loaded, testing::ElementsAre("Init"));
    EXPECT_TRUE(DataManager::ProcessData().FirstLoadLoginScene);
}

// The limit is exclusive. Exactly two hours keeps the engine running and dispatches the
// notification command; one second more restarts and leaves that command alone. Both returns
// record the welcome event.
TEST_F(Game, RestartsOnlyAfterMoreThanTwoHoursAwayAndLeavesTheDroppedModelsAlone) {
    Start();
    int welcomes = 0;
    EventSink::Recorded().Add({this, [&](const RecordedEvent& event) { welcomes += event.name == "Backtogame"; }});
    int opened = DataManager::PlayerData().PlayerOpenGameTimes();
    LeaveFor(2h);
    EXPECT_TRUE(AppEngine::IsRunning());
    EXPECT_EQ(notifications->runs, 1);
    EXPECT_EQ(welcomes, 1);

    LeaveFor(2h + 1s);
    EXPECT_FALSE(AppEngine::IsRunning());
    EXPECT_EQ(notifications->runs, 1);
    EXPECT_EQ(welcomes, 2);
    EXPECT_FALSE(DataManager::PlayerData.Exists());
    // Read straight from the preferences, because the model that held the count is gone by now.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::PlayerOpenGameTimes), opened + 1);
}

// One second away is far below the two-hour limit, so the restart here comes from the network
// being back after a start without it.
TEST_F(Game, AStartWithoutANetworkRestartsOnceThereIsOne) {
    Http::SetReachable(false);
    Start();
    LeaveFor(1s);
    EXPECT_TRUE(AppEngine::IsRunning());
    Http::SetReachable(true);
    LeaveFor(1s);
    EXPECT_FALSE(AppEngine::IsRunning());
}

// With b at hppp and a and c at normal, b is asked first and passes the key on. Then c, added
// after a, takes it, so a is not asked and the result is "bc".
TEST_F(Game, TheBackKeyGoesByPriorityThenNewestFirstUntilItIsTaken) {
    using enum KeyEventManager::Priority;
    Start();
    std::string asked;
    auto listen = [&](KeyEventManager::Priority priority, char name, bool takes) {
        // The name and answer are copied, since the parameters of listen end with the call, while
        // the string outlives the presses and is shared by reference.
        KeyEventManager::AddBackPressListener(priority, {this, [&asked, name, takes] {
                                                             asked += name;
                                                             return takes;
                                                         }});
    };
    auto press = [&] {
        Input::FeedKey(Key::Back);
        Frames(2);
        // Hands over the letters and empties the string, so each press is judged alone.
        return std::exchange(asked, "");
    };
    listen(normal, 'a', true);
    listen(hppp, 'b', false);
    listen(normal, 'c', true);
    EXPECT_EQ(press(), "bc");

    SceneObject& blocker = SceneObject::Create("Blocker");
    // While this component exists, the key reaches none of the listeners; destroying it brings
    // them back unchanged.
    blocker.Add<InterceptKeyEvent>();
    Frames();
    EXPECT_EQ(press(), "");
    DestroyNow(blocker);
    EXPECT_EQ(press(), "bc");
}

TEST_F(Game, MusicWaitsForItsSwitchAndEffectSourcesAreReused) {
    Start();
    // The clip is shorter than the 0.4 seconds passed in each round below, so its sources are free
    // again by the next round.
    auto clip = std::make_shared<AudioClip>(AudioClip{.name = "clip", .length = 0.2f});
    auto sources = [] { return Scenes::FindAllOfType<AudioSource>(); };

    CommandChannel::PostCommand(CommonCommandConst::PAUSE_BGM, true);
    EXPECT_TRUE(sources().empty()) << "an advert before any music only marks the pause";
    CommandChannel::PostCommand(CommonCommandConst::PAUSE_BGM, false);
    ASSERT_EQ(sources().size(), 1u);
    Ref<AudioSource> music = sources().at(0);
    EXPECT_TRUE(music->loop);

    CommandChannel::PostCommand(CommonCommandConst::BGM_ENABLE, false);
    // Music asked for while the switch is off is remembered: nothing plays now, but turning the
    // switch on starts it without another call.
    AppEngine::SSoundManager->PlayBGM(clip);
    EXPECT_EQ(sources().size(), 1u);
    EXPECT_FALSE(music->IsPlaying());
    // The default of -1 tells a stored 0 from a setting that was not saved at all.
    EXPECT_EQ(Prefs::GetInt("music_enabled", -1), 0);
    CommandChannel::PostCommand(CommonCommandConst::BGM_ENABLE, true);
    EXPECT_TRUE(music->IsPlaying());
    CommandChannel::PostCommand(CommonCommandConst::PAUSE_BGM, true);
    EXPECT_FALSE(music->IsPlaying());
    CommandChannel::PostCommand(CommonCommandConst::PAUSE_BGM, false);

    AppEngine::SSoundManager->PlayBGM(clip);
    for (int round = 0; round < 3; ++round) {
        AppEngine::SSoundManager->PlaySFX(clip);
        AppEngine::SSoundManager->PlaySFX(clip);  // heard once
        Frames();
        AppEngine::SSoundManager->PlaySFX(clip);
        Pass(0.4f);
    }
    // One source for music and two for effects. The first two calls share a frame and sound once,
    // the third overlaps them a frame later, and later rounds add none.
    EXPECT_EQ(sources().size(), 3u);
    EXPECT_EQ(music->Volume(), 1) << "back up after the change of track";

    CommandChannel::PostCommand(CommonCommandConst::SFX_ENABLE, false);
    AppEngine::SSoundManager->PlaySFX(clip);
    EXPECT_FALSE(sources().at(1)->IsPlaying());
}

TEST_F(Game, CountsDaysFromTheFirstRunAndSendsOneTimeReportsOnce) {
    Start();
    PlayerRecords::SetPlayerOnToday();
    EXPECT_EQ(PlayerRecords::GetDays(), 1);
    // 49 hours are two full days and one hour, which makes this the third day.
    Time::Jump(49h);
    PlayerRecords::SetPlayerOnToday();
    EXPECT_EQ(PlayerRecords::GetDays(), 3);

    // Passing false asks without using up the report. The plain call answers true once and marks
    // the point, so the next one is refused.
    EXPECT_TRUE(PlayerRecords::CanReportCurrentPoint("win", false));
    EXPECT_TRUE(PlayerRecords::CanReportCurrentPoint("win"));
    EXPECT_FALSE(PlayerRecords::CanReportCurrentPoint("win"));
}

TEST_F(Game, APlayerWhoHasFinishedEveryWorldGetsTheLastLevel) {
    Start();
    LevelData& levels = DataManager::LevelData();
    // A number beyond the last world stands for a player who has finished them all.
    levels.UnlockedWorld = 9999;
    ClassicEntry::LoadLastClassicLevel();
    EXPECT_EQ(levels.CurrentAbsLevel(), levels.ClassicTotalLevelCount());
}

}  // namespace
}  // namespace pemmle
