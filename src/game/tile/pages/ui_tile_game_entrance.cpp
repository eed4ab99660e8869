// The way into the tile game from the home screen and the win panel, the windows that it pops up, and the rules.
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "data/models/process_data.h"
#include "data/text/language_manager.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "events/daily/daily_challenge_data.h"
#include "events/offline_note.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/event_key.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "game/flow/scene_load_manager.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/tile_game_open_manager.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "ui/guides/guide_queue.h"
#include "ui/widgets/ui_count_down.h"
#include "ui/windows/static_ui.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr char kNewStartWindow[] = "UITileGameNewStart.prefab";
constexpr char kGiftClearWindow[] = "UITileGameGuideGiftClear.prefab";
constexpr char kFinished[] = "Finished";

void LoadTileScene() {
    AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kTile);
}

void ShowOnlyForPlayMode(const std::vector<Ref<SceneObject>>& byMode) {
    for (int mode = 0; mode < std::ssize(byMode); ++mode) {
        byMode[mode]->SetActive(mode == TileGameManager::Instance().PlayMode());
    }
}

}  // namespace

/// It hides itself while there is nothing to enter, and goes on listening. Showing it makes it decide anew.
class UITileGameEntrance final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("timeCountDown", timeCountDown);
        fields("background", background);
        fields.Handler("OnClick", this, &UITileGameEntrance::OnClick);
    }

private:
    /// How long the home screen is left to the daily challenge after a win.
    static constexpr float kDailyWinTime = 0.8f;

    void OnCreate() override {
        for (auto event : {EventKey::E_TileGameOpen, EventKey::E_TileGameClose}) {
            EventDispatcher::AddEventListener(event, {this, &UITileGameEntrance::OnActivityChanged});
        }
        EventDispatcher::AddEventListener(GlobalEvents::CloseUI, {this, [this](const std::string&) { CheckSoon(); }});
    }

    void OnStart() override {
        hasStarted = true;
        TryShowTileGameEntrance();
        // Only the server opens a journey. A player who has been on one is told why the way in is missing offline.
        if (!Object().ActiveSelf() && Scenes::ActiveName() == SceneNames::kHome &&
            !TileGameManager::Instance().IsFirstJoinActivity()) {
            OfflineNote::TellIfOffline("TileGame_Offline");
        }
    }

    void OnEnable() override {
        if (hasStarted) TryShowTileGameEntrance();
    }

    void OnActivityChanged() {
        if (Object().ActiveInScene()) return TryShowTileGameEntrance();
        if (!StaticUI::Instance().isWinDialogShowing) Object().SetActive(true);  // the win panel has its own say
    }

    void OnClick() { LoadTileScene(); }

    void TryShowTileGameEntrance() {
        if (!TileGameOpenManager::Instance().CanShowEntrance()) return Object().SetActive(false);
        ShowOnlyForPlayMode(background);
        ShowTime();
        CheckSoon();
    }

    void ShowTime() {
        const auto& manager = TileGameManager::Instance();
        if (manager.AllLevelFinished()) return timeCountDown->CodeSetEndTimeText(kFinished);
        timeCountDown->Show(manager.EndDateTime(), {}, false, kFinished);
    }

    /// On the next frame, when a window that is closing has gone.
    void CheckSoon() { Timer::Schedule(this, 0, &UITileGameEntrance::CheckTileGame); }

    void CheckTileGame() {
        // A restart closes every window and so calls this, but its window would open over the next start's loading
        // screen, whose scene switcher is not there yet.
        if (!AppEngine::IsRunning()) return;
        if (DataManager::PlayerData().EnterClassicLevel || DataManager::ProcessData().IsLoadingState) return;
        if (DataManager::DailyChallengeData().isWin) {
            return Timer::Schedule(this, kDailyWinTime, [] { DataManager::DailyChallengeData().isWin = false; });
        }
        auto& manager = TileGameManager::Instance();
        if (UIManager::IsShowingUI() || !manager.CanJoinActivity()) return;

        const bool isUnguided = manager.CanGuideClickEntrance();
        if (isUnguided && manager.CurLevelIndex() <= manager.CloseGuideLevelIndex()) {
            GuideQueue::Ask(this, [this] {
                UIManager::OpenUIAsync(UIKeys::UITileGameGuideActivityOpen,
                                       {.args = {TileGameGuideActivityOpenParams{Object()}},
                                        .onClosed = {this, [this](UIWindowBase&) { GuideQueue::Done(*this); }}});
            });
        } else if (!isUnguided && manager.IsAnotherNewActivity()) {
            UIManager::OpenUIAsync(kNewStartWindow);
        } else if (manager.AllLevelFinished() && !manager.CheckPointGifts().empty()) {
            Log::Info("当前活动未领取奖励");
            UIManager::OpenUIAsync(kGiftClearWindow);
        }
    }

    Ref<UICountDown> timeCountDown;
    /// One for each play mode.
    std::vector<Ref<SceneObject>> background;
    bool hasStarted = false;
};

/// Points the entrance out to a player who has never been through it.
class UITileGameGuideActivityOpen final : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("guide", guide);
    }

private:
    void OnOpen() override {
        constexpr float kHoleSize = 230;
        constexpr int kInvitation = 95101;
        UIWindowBase::OnOpen();
        auto& manager = TileGameManager::Instance();
        manager.JoinActivity();
        manager.CanGuideClickEntrance.Set(false);
        EventDispatcher::AddEventListener(EventKey::E_TileGameClose, {this, &UIWindowBase::Close});

        guide->AddCircleGuideStep(LocalLanguage::Item(kInvitation),
                                  Arg<TileGameGuideActivityOpenParams>(0).maskPosition, kHoleSize, {},
                                  /*isNeedBackgroundAction=*/false, /*isNeedAnimation=*/true);
        guide->StartGuide([] {
            TileGameManager::Instance().EnterByGuide = true;
            LoadTileScene();
        });
    }

    Ref<UITileGameGuide> guide;
};

/// Tells a player who has played before that another activity has begun.
class UITileGameNewStart final : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("countDown", countDown);
        fields("pictures", pictures);
        fields.Handler("OnClickStart", this, &UITileGameNewStart::OnClickStart);
        fields.Handler("OnClickHelp", this, &UITileGameNewStart::OnClickHelp);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        ShowOnlyForPlayMode(pictures);
        countDown->Show(TileGameManager::Instance().EndDateTime(), {}, false, kFinished);
        TileGameManager::Instance().JoinActivity();
    }

    void OnClickStart() {
        if (!ResponseClick()) return;
        TileGameManager::Instance().EnterSceneToLevel = true;
        Close();
        LoadTileScene();
    }

    void OnClickHelp() { UIManager::OpenUIAsync(UIKeys::UITileRules, {.type = OpenType::Over}); }

    Ref<UICountDown> countDown;
    std::vector<Ref<SceneObject>> pictures;
};

/// Calls a player who has finished the journey back for the gifts that they left.
class UITileGameGuideGiftClear final : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("OnClickClaim", this, &UITileGameGuideGiftClear::OnClickClaim);
    }

private:
    void OnClickClaim() {
        if (!ResponseClick()) return;
        Close();
        if (TileGameManager::Instance().IsDuringOpenTime()) LoadTileScene();
    }
};

class UITileRules final : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("rules", rules);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        ShowOnlyForPlayMode(rules);
    }

    /// A picture and its text for each play mode.
    std::vector<Ref<SceneObject>> rules;
};

PEMMLE_COMPONENT(UITileGameEntrance);
PEMMLE_COMPONENT(UITileGameGuideActivityOpen);
PEMMLE_COMPONENT(UITileGameNewStart);
PEMMLE_COMPONENT(UITileGameGuideGiftClear);
PEMMLE_COMPONENT(UITileRules);

}  // namespace pemmle
