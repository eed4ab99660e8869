// The daily challenge's button on the home screen, its calendar leaf on the win panel, and the notice that it is open.
#include "analytics/eventlog/report_data_manager.h"
#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/text.h"
#include "events/daily/daily_challenge_data.h"
#include "events/daily/daily_play_button.h"
#include "events/daily/daily_records.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "framework/utils/date_time.h"
#include "game/flow/new_win_dialog.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/guide_cell.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/guide_queue.h"
#include "ui/guides/tutorials.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

bool IsDailyUnlocked() {
    // The bound is inclusive: a current level equal to DailyUnlockLevel already opens the daily
    // challenge.
    return DataManager::LevelData().CurrentAbsUnlockLevel() >= Const::DailyUnlockLevel;
}

// Checks neither the lock nor today's record. Its callers look at the record first, and they
// either check the lock or hide their button while it holds. The mode is set before the scene is
// asked for, and ShowDailyChallenge reads it later to tell whether a win was a daily one.
void StartDailyLevel() {
    DailyRecords::PlayerFirstPlayDaily();
    DataManager::LevelData().gameMode = GameMode::Daily;
    AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kDaily);
    ReportDataManager::PlayerPlayDaily();
}

// ---- The home screen's button

PEMMLE_COMPONENT(DailyPlayButton);

void DailyPlayButton::Describe(Fields& fields) {
    fields("newFlag", newFlag);
    fields("monthText", monthText);
    fields("dayText", dayText);
    fields("ToDailyScene", ToDailyScene);
    fields.Handler("OnClick", this, &DailyPlayButton::OnClick);
}

void DailyPlayButton::OnCreate() {
    EventDispatcher::AddEventListener(GlobalEvents::DailyPlayShowGuide, {this, &DailyPlayButton::ShowGuide});
    EventDispatcher::AddEventListener(GlobalEvents::DailyPlayShowWindow, {this, &DailyPlayButton::ShowDailyChallenge});
}

void DailyPlayButton::InitState() {
    Object().SetActive(IsDailyUnlocked());
    // A locked challenge hides the whole button, so its labels can stay unfilled.
    if (!IsDailyUnlocked()) return;
    newFlag->SetActive(!DailyRecords::IsTodaysDailyPlayed());
    monthText->SetText(FormatTime(Time::LocalNow(), "MMM"));
    dayText->SetText(FormatTime(Time::LocalNow(), "d"));
}

void DailyPlayButton::OnClick() {
    constexpr float kCoolDown = 0.5f;
    // One tap takes the flag, and the timer below gives it back after kCoolDown. The way into the
    // level returns before that timer is set, so a second tap cannot start the load again.
    if (!std::exchange(canClick, false)) return;
    Destroy(hand);
    GuideQueue::Done(*this);
    if (ToDailyScene && !DailyRecords::IsTodaysDailyPlayed()) return StartDailyLevel();
    ShowDailyChallenge(false);
    Timer::Schedule(this, kCoolDown, [this] { canClick = true; });
}

// Asks for a turn to point a hand at the button. The step moves to DailyGuideStep2 only when the
// action runs, so a request that has not had its turn can be made again. At that step DailyGame
// still teaches the first word, and ToDailyScene makes the tap lead straight to the level instead
// of the calendar.
void DailyPlayButton::ShowGuide() {
    IntPrefData& step = DataManager::GuideData().newDailyGuideStep;
    if (!IsDailyUnlocked() || step() > Const::DailyGuideStep1 || DailyRecords::IsTodaysDailyPlayed()) return;
    GuideQueue::Ask(
        this,
        [this] {
            DataManager::GuideData().newDailyGuideStep = Const::DailyGuideStep2;
            ToDailyScene = true;
            hand = ResMgr::Instantiate("DailyHomeGuide.prefab", Object());
        },
        GuideQueue::Lasting::UntilUsed);
}

void DailyPlayButton::ShowDailyChallenge(bool afterWin) {
    // Called with false, as a tap does, this opens the calendar whatever the mode. After a win it
    // opens only if NEED_POP_PANEL is set and the game mode is the daily one.
    if (afterWin && !(DailyChallengeData::NEED_POP_PANEL && DataManager::LevelData().gameMode == GameMode::Daily))
        return;
    UIManager::OpenUIAsync(UIKeys::DailySelectDialog);
}

namespace {

/// A leaf with today's date on the classic win panel. It stays away while a gift there waits to be claimed.
class DailyEnter : public Component {
public:
    void Describe(Fields& fields) override {
        fields("riliBtu", calendarButton);
        fields("monthText", monthText);
        fields("dayText", dayText);
        fields("finish", finish);
        fields("Kommemorgen", Kommemorgen);
        fields.Handler("Go", this, &DailyEnter::Go);
    }

private:
    void OnEnable() override {
        calendarButton->SetActive(IsDailyUnlocked() && !NewWinDialog::won.subworldEnd);
        if (!calendarButton->ActiveSelf()) return;
        monthText->SetText(FormatTime(Time::LocalNow(), "MMM"));
        dayText->SetText(FormatTime(Time::LocalNow(), "d"));
        finish->SetActive(DailyRecords::IsTodaysDailyPlayed());
    }

    // Matters when the panel goes before the note's time is up: a note left active would make Go
    // skip AskToComeBack.
    void OnDisable() override { Kommemorgen->SetActive(false); }

    Routine AskToComeBack() {
        constexpr float kNoteTime = 5;
        Kommemorgen->SetActive(true);
        co_await Seconds(kNoteTime);
        Kommemorgen->SetActive(false);
    }

    void Go() {
        if (DailyRecords::IsTodaysDailyPlayed()) {
            // The visible note doubles as a lock. A second routine would not lengthen it, because
            // the first would still hide it at the end of its own five seconds.
            if (!Kommemorgen->ActiveSelf()) StartRoutine(AskToComeBack());
            return;
        }
        StartDailyLevel();
    }

    Ref<SceneObject> calendarButton, finish, Kommemorgen;
    Ref<Text> monthText, dayText;
};
PEMMLE_COMPONENT(DailyEnter);

/// On the play screen: announces the daily challenge when the level that unlocks it begins. Its window is a
/// tutorial's, which the offers of the level wait for.
class DailyUnlockNotice : public Component {
    static constexpr float kWait = 1;

    void OnCreate() override {
        EventDispatcher::AddEventListener(GlobalEvents::GEFirstEnterNewLevel, {this, &DailyUnlockNotice::OnNewLevel});
    }

    void OnNewLevel(GameMode, int level) {
        // The match is exact, so beginning a later level announces nothing. A step above zero
        // means that the guide has already begun; DailyUnlockDialog sets DailyGuideStep1 as it
        // opens.
        if (level != Const::DailyUnlockLevel || DataManager::GuideData().newDailyGuideStep() > 0) return;
        Tutorials::StartAfter(*this, kWait, &Introduce);
    }

    static void Introduce() { UIManager::OpenUIAsync("DailyUnlockDialog.prefab", {.tutorial = true}); }
};
PEMMLE_COMPONENT(DailyUnlockNotice);

// Either answer closes the window. Accepting also loads the home scene, where
// DailyPlayButton::ShowGuide can carry on, since it still admits DailyGuideStep1.
class DailyUnlockDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("cells", cells);
        fields.Handler("ClickNoThanks", this, &DailyUnlockDialog::ClickNoThanks);
        fields.Handler("ClickGOTOSEE", this, &DailyUnlockDialog::ClickGOTOSEE);
    }

private:
    // These go into the report as they stand, 0 and 1, so their order matters.
    enum Answer { kDeclined, kAccepted };

    void OnOpen() override {
        UIWindowBase::OnOpen();
        // Set on opening and not on an answer, so a player who declines has moved on in the guide
        // too.
        DataManager::GuideData().newDailyGuideStep = Const::DailyGuideStep1;
    }

    /// The little board spells its word.
    void OnStart() override {
        Timer::Schedule(this, kEnterTime, [this] {
            for (int i = 0; i < std::ssize(cells); ++i) cells[i]->AnswerAnimate(i);
        });
    }

    void ClickNoThanks() {
        if (!ResponseClick()) return;
        Close();
        ReportDataManager::pressLevelDailyGuide(kDeclined);
    }
    // Leaving with the back key is reported as a refusal, just like the button.
    void CloseByBackPress() override { ClickNoThanks(); }

    void ClickGOTOSEE() {
        if (!ResponseClick()) return;
        Close();
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome);
        ReportDataManager::pressLevelDailyGuide(kAccepted);
    }

    std::vector<Ref<GuideCell>> cells;
};
PEMMLE_COMPONENT(DailyUnlockDialog);

}  // namespace
}  // namespace pemmle
