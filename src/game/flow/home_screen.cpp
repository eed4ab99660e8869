// The home screen: its controller, its living background, and the buttons that lead to the levels and the map.
#include "analytics/eventlog/report_data_manager.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/models/process_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "events/daily/daily_play_button.h"
#include "events/rank/insight.h"
#include "events/rank/insight_rank_mgr.h"
#include "events/seasons/season_data_manager.h"
#include "framework/commands/command_binder.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "framework/input/key_event_manager.h"
#include "framework/runtime/timer.h"
#include "framework/utils/x_utils.h"
#include "game/flow/classic_entry.h"
#include "monetization/store/currency_data.h"
#include "online/data_sync_manager.h"
#include "online/sync_data.h"
#include "ui/dialogs/popup_checker.h"
#include "ui/guides/guide_data.h"
#include "ui/widgets/button_cd.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

/// Sets the screen up and gives the waiting pop-ups their turns. The entries of the features look after themselves.
class LoginSceneController : public Component {
public:
    void Describe(Fields& fields) override {
        // The quoted names are the keys of the layout and keep its spelling, which differs from
        // the member in places, as with "rubybanlance" and coinBalance. A member can be renamed
        // freely; a key has to change together with the layout.
        fields("logoAni", logoAni);
        fields("IphonexTransforms", notchedTransforms);
        fields("rankBtn", rankBtn);
        fields("setting", setting);
        fields("rubybanlance", coinBalance);
        fields("FBObject", signIn);
        fields("SeasonBtn", seasonBtn);
        fields("crownImg", crownImg);
        fields("seasonIcon", seasonIcon);
        fields("icon", icon);
        fields.Handler("ClickSeasonBtn", this, &LoginSceneController::ClickSeasonBtn);
    }

protected:
    void OnStart() override {
        EventDispatcher::AddEventListener(GlobalEvents::ChangeSeasonImage, {this, &LoginSceneController::ShowSeason});
        EventDispatcher::AddEventListener(GlobalEvents::HomeButtonShow, {this, &LoginSceneController::ShowButtons});
        // This listener does nothing but answer true, so a back press has no action of its own on
        // the home screen.
        KeyEventManager::AddBackPressListener(KeyEventManager::Priority::normal, {this, [] { return true; }});

        rankBtn->SetActive(InsightRankMgr::IsOpen());
        // Inactive objects are searched too, because the feature may be switched off in the scene
        // until it has been set up.
        if (auto insight = Scenes::FindOfType<Insight>(Include::Inactive)) insight->Init();
        ReViewIphoneX();

        // Read and cleared in one step: the first visit begins the session and plays the logo's
        // entrance, and a return from a level goes straight to "idle".
        bool firstVisit = std::exchange(DataManager::ProcessData().FirstLoadLoginScene, false);
        if (firstVisit) BeginSession();
        logoAni->SetTrigger(firstVisit ? "in" : "idle");

        if (auto dailyBtn = Scenes::FindOfType<DailyPlayButton>(Include::Inactive)) dailyBtn->InitState();
        PopupChecker::InitLogin();
        ShowSeason();
    }

    void Update() override {
        if (!AppEngine::IsRunning()) return;  // the scene outlasts a restart by a few frames
        // Asked again on each update, so the button appears without a reload if the player's
        // progress changes while the screen is open.
        seasonBtn->SetActive(SeasonShows());
        PopupChecker::Check();
    }

public:
    // Has to mirror Update: it answers 0 when a pop-up is due or the season button is not in the
    // state it should have, and kStillForever when an update would change nothing. Anything new
    // that Update watches needs its condition here as well.
    double StillFor() const override {
        // Comes first because the line below reads the game's data, as Update does.
        if (!AppEngine::IsRunning()) return kStillForever;
        return PopupChecker::HasDue() || seasonBtn->ActiveSelf() != SeasonShows() ? 0 : kStillForever;
    }

private:
    // The button shows from the unlock level itself, not from the one after. Update and StillFor
    // share this test so that they cannot disagree.
    static bool SeasonShows() { return DataManager::LevelData().CurrentAbsUnlockLevel() >= Const::UnLockSeasonLevel; }

    static constexpr float kNotchHeight = 90;
    static constexpr float kFadeTime = 0.5f;

    static void BeginSession() {
        CommandBinder::DispatchBinding(GameEvent::DailySignGift);
        // LoginBgController subscribes in its OnCreate, ahead of the OnStart that leads here, so
        // the event finds it listening.
        EventDispatcher::TriggerEvent(GlobalEvents::StartSpine);
        DataSyncManager::SyncAtHome();
    }

    void ShowSeason() {
        // The tier of the crown follows the silver coins, whereas the icon follows the season
        // alone.
        int tier = SeasonDataManager::GetCurrentIndex(DataManager::SilverCoinData().CurrentBalance());
        SeasonDataManager::CrownHeadImg(crownImg, tier);
        // Seasons count from 1 and the list from 0, so season 3 takes icon.at(2). The list needs a
        // picture for every season, since at() throws beyond its end.
        seasonIcon->sprite = icon.at(SeasonDataManager::CurrentSeason - 1);
    }

    void ShowButtons(bool show) {
        for (const Ref<CanvasGroup>& group : {setting, coinBalance, signIn}) {
            if (!group) continue;
            // Ends a fade still under way; otherwise, when the calendar is opened and closed
            // quickly, the old fade and the new one would both drive the same alpha.
            Tween::KillAll(group);
            // Only the sign-in group can be unwanted, namely once the player has logged in. It is
            // then set to alpha 0, takes no presses and gets no fade.
            bool wanted = group != signIn || !DataManager::PlayerData().FbLogined();
            // This is where the fade starts, not where it ends: showing begins at 0 and rises to
            // 1, hiding begins at 1 and falls to 0.
            group->alpha = show || !wanted ? 0 : 1;
            // Takes effect at once and not after the fade, so a group that is fading out no longer
            // catches presses.
            group->blocksRaycasts = show && wanted;
            if (wanted) Tween::Fade(group, show ? 1 : 0, kFadeTime);
        }
    }

    void ReViewIphoneX() {
        if (!XUtils::IsIphoneX()) return;
        // The shift is relative: an object at y = -20 goes to -110. A second call in the same
        // scene would move it down again, so this runs once, from OnStart.
        for (const auto& object : notchedTransforms) object->Place().anchoredPosition.y -= kNotchHeight;
    }

    void ClickSeasonBtn() { UIManager::OpenUIAsync(UIKeys::FourSeasonsActivityDialog); }

    Ref<Animator> logoAni;
    std::vector<Ref<SceneObject>> notchedTransforms;
    Ref<SceneObject> rankBtn, seasonBtn;
    /// What fades away while the calendar is open. The last is optional.
    Ref<CanvasGroup> setting, coinBalance, signIn;
    Ref<Image> crownImg, seasonIcon;
    /// A picture for each season.
    std::vector<Asset<Sprite>> icon;
};
PEMMLE_COMPONENT(LoginSceneController);

/// Brings the landscape to life at the first visit of a run.
class LoginBgController : public Component {
public:
    void Describe(Fields& fields) override { fields("animator", animator); }

protected:
    // Subscribes this early because the event is sent from another component's OnStart, and only
    // at the first visit.
    void OnCreate() override {
        EventDispatcher::AddEventListener(GlobalEvents::StartSpine, {this, &LoginBgController::SpineStart});
    }

private:
    void SpineStart() { animator->Play("appear"); }

    Ref<Animator> animator;
};
PEMMLE_COMPONENT(LoginBgController);

/// Starts the newest level, or opens the map once there are no more.
class ClassicPlayButton : public Component {
public:
    void Describe(Fields& fields) override {
        fields("playBtnLevelText", playBtnLevelText);
        fields("playBtnComeSoon", playBtnComeSoon);
        fields.Handler("OnClick", this, &ClassicPlayButton::OnClick);
    }

protected:
    void OnStart() override {
        const LevelData& levels = DataManager::LevelData();
        bool finished = levels.HasPassAllLevel();
        playBtnLevelText->SetText(
            fmt::format("{} {}", LanguageManager::Get("Common_Text_Level"), levels.CurrentAbsUnlockLevel()));
        // Exactly one of the two labels is on: the level number while levels remain, the
        // coming-soon object after that.
        playBtnLevelText->Object().SetActive(!finished);
        playBtnComeSoon->SetActive(finished);

        ProcessData& process = DataManager::ProcessData();
        // The flag is read and cleared only once every level is finished; until then it stays set
        // for later. Clearing it keeps the dialog from opening again at the next visit.
        if (finished && std::exchange(process.ShowLevelComingSoon, false)) {
            // The map's own flag for the same notice is cleared along with it, as the player is
            // about to be told here.
            process.ShowLevelComingSoonInMap = false;
            Timer::Schedule(this, kComingSoonDelay, [] { UIManager::OpenUIAsync(UIKeys::LevelComingSoonDialog); });
        }
    }

private:
    static constexpr float kComingSoonDelay = 1;

    void OnClick() {
        // Read and cleared in one step, so a second press does nothing while the first is being
        // acted on. When the map opens, the callbacks below allow presses again.
        if (!std::exchange(canClick, false)) return;
        // After cloud data has been taken over, the first press lets the guides check whether to
        // close, before any level is entered. Clearing the flag makes this happen once for each
        // such sync.
        if (SyncData& sync = DataManager::SyncData(); sync.IsUserSyncCloudData()) {
            DataManager::GuideData().CheckToClose();
            sync.IsUserSyncCloudData = false;
        }
        ReportDataManager::HomeGamePlay();

        // Asked afresh at the press and not remembered from OnStart, because a sync may have
        // changed the progress since the label was written.
        if (DataManager::LevelData().HasPassAllLevel()) {
            // Closing counts too, because the map can be left before its entrance has ended.
            UICallBack allowClicks{this, [this](UIWindowBase&) { canClick = true; }};
            UIManager::OpenUIAsync(UIKeys::MapDialog, {.onOpened = allowClicks, .onClosed = allowClicks});
        } else {
            ClassicEntry::EnterClassicLevel();
            PlaySFX("entergame.wav");
        }
    }

    Ref<Text> playBtnLevelText;
    Ref<SceneObject> playBtnComeSoon;
    bool canClick = true;
};
PEMMLE_COMPONENT(ClassicPlayButton);

class MapButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("OnClick", this, &MapButton::OnClick); }

private:
    static constexpr float kCoolDown = 1.5f;

    void OnClick() {
        // The cool-down starts before the map is requested, so quick repeated presses do not ask
        // for it twice. Unlike the play button, this one waits a fixed 1.5 seconds and does not
        // follow the map's opening or closing.
        ButtonCD::DoButtonCD(Object().Get<Button>(), kCoolDown);
        UIManager::OpenUIAsync(UIKeys::MapDialog);
        ReportDataManager::pressMapBtn();
    }
};
PEMMLE_COMPONENT(MapButton);

}  // namespace pemmle
