/*
 * Runs a play scene as a chain of states, each starting the next from its `Logic`.
 * `PlaySceneStateController` fills the pools once, then `ReStart` leads through
 * `WinDialogDisappear` and `StartGameState` to `GamePlayState`, where the chain rests while the
 * player plays. `Win` leads through `MoveOutState` to `WinMoveInState`, which clears the board and
 * opens the win panel. `StoreWin` stands apart from the chain: it moves the saved progress on and
 * settles the reward. The states share the scene's parts through the manager's `refPool`.
 */
#include "game/word/play_states.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/draw/canvas.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "framework/commands/command_binder.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "game/flow/new_win_dialog.h"
#include "game/flow/scene_load_manager.h"
#include "game/flow/win_settlement.h"
#include "game/word/background_changer.h"
#include "game/word/base_game.h"
#include "game/word/extra_word_component.h"
#include "game/word/level_master.h"
#include "game/word/object_pool.h"
#include "game/word/pan.h"
#include "game/word/word_data.h"
#include "online/protocol/request_commands.h"
#include "ui/dialogs/popup_checker.h"
#include "ui/guides/guide_data.h"

namespace pemmle {
namespace {

constexpr float kFadeTime = 1;
constexpr float kPanWait = 1;
constexpr float kSkillsWait = 1.5f;
constexpr int kFirstWeekDays = 7;
/// Reached once the very first level has been won.
constexpr int kLevelAfterTheFirst = 2;

// Built on first use, so a scene can register its states even while static objects are still being
// set up.
std::map<std::string, void (*)(StateManager&)>& StatesByScene() {
    static std::map<std::string, void (*)(StateManager&)> states;
    return states;
}

// Once for each new classic level. `NextLockedLevel` remembers the last one announced: with level
// 5 unlocked, 6 is stored, and a later start of level 5 finds the 6 and stays silent.
void AnnounceFirstEntry(LevelData& levels) {
    int nextLocked = levels.CurrentAbsUnlockLevel() + 1;
    if (levels.gameMode != GameMode::Classic || !levels.IsLastLevel() || levels.NextLockedLevel() == nextLocked) return;
    levels.NextLockedLevel = nextLocked;
    EventDispatcher::TriggerEvent(GlobalEvents::GEFirstEnterNewLevel, levels.gameMode, levels.CurrentAbsLevel());
}

bool OfferSale() {
    CommandBinder::DispatchBinding(GameEvent::SalePopup);
    return true;
}

/// The sale takes its turn among the level's pop-ups, which wait for its tutorials.
void AskForOffers(GameMode mode) {
    bool inDailyTutorial =
        mode == GameMode::Daily && DataManager::GuideData().newDailyGuideStep() < Const::DailyGuideStep3_5;
    // Only the sale is held back by the daily tutorial; the requests below go out in any case.
    if (!inDailyTutorial) PopupChecker::AddChecker(&OfferSale);
    if (ReqGiftCommand::NeedReqConfig()) CommandBinder::DispatchBinding(GameEvent::RequestGift);
    if (!DataManager::HasAdsData) CommandBinder::DispatchBinding(GameEvent::RequestAds);
}

void HideControls(const RefPool& parts) {
    // Fades still running are stopped first, or they would go on to change the alpha set here.
    Tween::KillAll(parts.CG_pan);
    parts.CG_pan->alpha = 0;
    for (const Ref<CanvasGroup>& skill : parts.CG_skills) {
        Tween::KillAll(skill);
        skill->alpha = 0;
        skill->interactable = false;
    }
}

void ReportFirstWin(const LevelData& levels) {
    ReportDataManager::FirstCompleteLevel(levels.CurrentAbsLevel());
    ReportDataManager::FirstPromoteDialogThenCompleteLevel();
    // The reports above count in every mode, the event only in the classic one.
    if (levels.gameMode != GameMode::Classic) return;
    EventDispatcher::TriggerEvent(GlobalEvents::GECompleteNewLevel, GameMode::Classic, levels.CurrentAbsLevel());
}

void AdvanceCurrentLevel(LevelData& levels) {
    if (!levels.IsSubWorldLastLevel()) {
        levels.CurrentLevel += 1;
        return;
    }
    levels.CurrentLevel = 0;
    // After the last subworld the count wraps to 0, and only then does the world go up.
    levels.CurrentSubWorld = (levels.CurrentSubWorld() + 1) % Const::NUM_SUBWORLD;
    if (levels.CurrentSubWorld() == 0) levels.CurrentWorld += 1;
}

/// The win panel's flags describe the level that was won, while `LevelData` goes on to the next. The newest level's
/// saved board goes with it, so that no start can lay it out again and have its last word found twice.
void CheckUnlock(LevelData& levels) {
    // Read before `AdvanceCurrentLevel`, which moves the level that this question is about. The
    // flags and the first-win report below come before it for the same reason.
    bool passNewLevel = levels.IsLastLevel();
    NewWinDialog::won = {.newest = passNewLevel,
                         .subworldEnd = levels.IsSubWorldLastLevel(),
                         .tournament = Scenes::ActiveName() == SceneNames::kTournament};
    if (passNewLevel) ReportFirstWin(levels);
    AdvanceCurrentLevel(levels);
    // Replaying an older level moves the current level on but leaves the unlocked one and the
    // day's count alone.
    if (!passNewLevel) return;
    levels.ForgetLevelProgress();
    // Copied after the advance, so the level just reached becomes the newest unlocked.
    levels.UnlockedWorld = levels.CurrentWorld();
    levels.UnlockedSubWorld = levels.CurrentSubWorld();
    levels.UnlockedLevel = levels.CurrentLevel();
    DataManager::PlayerData().CompleteLevelPerDay += 1;
}

/// The player's counts of levels won on each day, and the first level's tutorial, done once it is won.
void CountWin(const LevelData& levels) {
    LocalTime installed = DataManager::PlayerData().InstallAppTime();
    if (Time::LocalNow() - installed < std::chrono::days(kFirstWeekDays)) {
        // Counted by the calendar, with the day of installation as 1: installed at 22:00, a win at
        // 01:00 that night falls on day 2.
        PlayerInfoUtils::Set1stWeekPassLevel(CalendarDaysBetween(installed, Time::LocalNow()) + 1);
    }
    PlayerInfoUtils::SetPassLevelDay();
    // Relies on `CheckUnlock` having run, as the unlocked level is 2 only after the first win has
    // been stored.
    if (levels.CurrentAbsUnlockLevel() == kLevelAfterTheFirst) DataManager::GuideData().FirstLevel = true;
}

}  // namespace

void InitState::Logic() {
    ObjectPool::instance->InitPool();
}

void WinDialogDisappear::Logic() {
    manager->restartGame->Start();
}

void StartGameState::Logic() {
    // Winning the last level of a subworld leads on to the next, whose level file may be damaged. The player has been
    // told so; home is better than an empty level.
    const LevelData& levels = DataManager::LevelData();
    // Checked before anything is started. On the way home no later state is started either, so the
    // chain ends here.
    if (levels.gameMode == GameMode::Classic &&
        !DataManager::CanLoadLevel(levels.CurrentWorld(), levels.CurrentSubWorld())) {
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome);
        return;
    }
    AnnounceFirstEntry(DataManager::LevelData());
    LevelMaster::instance->StartPlayGame();
    manager->refPool.baChanger->RestartBG();
    manager->refPool.WinDialogObject->SetActive(false);
    EventDispatcher::TriggerEvent(GlobalEvents::ComboStateShow, false, 0);
    AskForOffers(DataManager::LevelData().gameMode);
    // Last, once the level is laid out and the win panel is hidden, as it fades the controls in
    // over them.
    manager->gamePlayState->Start();
}

void GamePlayState::Logic() {
    const RefPool& parts = manager->refPool;
    HideControls(parts);
    for (const Ref<CanvasGroup>& skill : parts.CG_skills) Tween::Fade(skill, 1, kFadeTime).Delay(kSkillsWait);
    // The pan fades in from 1 s to 2 s, the skills from 1.5 s to 2.5 s. The skills take presses
    // when the pan is done, at 2 s, half way through their own fade. The list is copied into the
    // callback, so it does not depend on this state.
    Tween::Fade(parts.CG_pan, 1, kFadeTime).Delay(kPanWait).OnComplete(Unowned([skills = parts.CG_skills] {
        for (const Ref<CanvasGroup>& skill : skills) skill->interactable = true;
    }));
}

void MoveOutState::Logic() {
    EventDispatcher::TriggerEvent(GlobalEvents::ComboStateShow, false, 0);
    EventDispatcher::TriggerEvent(GlobalEvents::LeaveGameCanvas);
    // Ends what `FadeControlsOut` may still be fading, and makes the skills deaf to presses at
    // once.
    HideControls(manager->refPool);
    manager->winMoveIn->Start();
}

// Empties the pan and the word region before the panel opens. The pan must be cleared while its
// letters are still there to go back to the pool.
void WinMoveInState::Start() {
    BaseGame& game = *LevelMaster::instance->gamePtr;
    game.pan->ClearToReStart();
    game.ResetWordRegion();
    if (game.dicIcon) game.dicIcon->SetActive(false);
    Logic();
}

void WinMoveInState::Logic() {
    SceneObject& panel = *manager->refPool.WinDialogObject;
    panel.SetActive(true);
    // The search includes inactive children, so a dialog that is switched off under the panel is
    // found as well.
    panel.GetInChildren<NewWinDialog>(Include::Inactive)->Init();
}

void WinMoveInState::End() {
    ReportDataManager::SubWorldWinDialogShow();
}

SceneStates::SceneStates(std::string scene, void (*replace)(StateManager&)) {
    // Registering the same scene again replaces the earlier function.
    StatesByScene()[std::move(scene)] = replace;
}

void StateManager::Init() {
    initGame = std::make_unique<InitState>();
    restartGame = std::make_unique<StartGameState>();
    gamePlayState = std::make_unique<GamePlayState>();
    winMoveOut = std::make_unique<MoveOutState>();
    winMoveIn = std::make_unique<WinMoveInState>();
    winDisappear = std::make_unique<WinDialogDisappear>();
    // A scene may swap in states of its own. This comes after the usual ones are made, so it need
    // replace only those that differ, and before the loop below, so that its states get their
    // manager too.
    if (auto own = StatesByScene().find(Scenes::ActiveName()); own != StatesByScene().end()) own->second(*this);
    for (auto* state : {&initGame, &restartGame, &gamePlayState, &winMoveOut, &winMoveIn, &winDisappear}) {
        (*state)->manager = this;
    }
}

PEMMLE_COMPONENT(PlaySceneStateController);

void PlaySceneStateController::Describe(Fields& fields) {
    RefPool& parts = stateManager.refPool;
    fields("CG_skills", parts.CG_skills);
    fields("CG_pan", parts.CG_pan);
    fields("baChanger", parts.baChanger);
    fields("WinDialogObject", parts.WinDialogObject);
}

void PlaySceneStateController::OnCreate() {
    winMoveController = this;
    EventDispatcher::AddEventListener(GlobalEvents::PassLevelItemShake,
                                      {this, &PlaySceneStateController::FadeControlsOut});
}

// Done 0.9 s after the event: 0.4 s of waiting and 0.5 s of fading.
void PlaySceneStateController::FadeControlsOut() {
    constexpr float kWait = 0.4f, kTime = 0.5f;
    Tween::Fade(stateManager.refPool.CG_pan, 0, kTime).Delay(kWait);
    for (const Ref<CanvasGroup>& skill : stateManager.refPool.CG_skills) Tween::Fade(skill, 0, kTime).Delay(kWait);
}

void PlaySceneStateController::OnStart() {
    stateManager.Init();
    // The pools must be filled before `ReStart`, because loading a level takes its letters from
    // them.
    stateManager.initGame->Start();
    ReStart();
}

/// The level's pop-ups wait for its tutorials, which begin as its letters come in.
void PlaySceneStateController::Update() {
    PopupChecker::Check();
}

double PlaySceneStateController::StillFor() const {
    // Zero while a pop-up is due, so that `Update` keeps running to show it.
    return PopupChecker::HasDue() ? 0 : kStillForever;
}

/// The level's pop-ups are lined up before it starts, as its start adds the sale to them.
void PlaySceneStateController::ReStart() {
    PopupChecker::InitGame();
    // Goes straight on to `StartGameState`, for the first level as for those after a win.
    stateManager.winDisappear->Start();
}

void PlaySceneStateController::StoreWin() {
    LevelData& levels = DataManager::LevelData();
    // Must come first: it fills `NewWinDialog::won`, which the settlement below reads, and unlocks
    // the level that `CountWin` looks at.
    CheckUnlock(levels);
    CountWin(levels);
    ExtraWordComponent* extraWords = LevelMaster::instance->gamePtr->extraWords.Get();
    settledWin = SettleWin(NewWinDialog::won, TallyWin(extraWords));
    // Banks the very settlement kept in `settledWin`, so the stored reward and the kept one agree.
    BankWin(NewWinDialog::won, settledWin, extraWords);
}

void PlaySceneStateController::Win() {
    stateManager.winMoveOut->Start();
}

}  // namespace pemmle
