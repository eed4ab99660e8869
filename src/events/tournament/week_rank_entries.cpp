// The ways into the tournament: its button on the home screen and on the win panel, each with a bubble to introduce it.

#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "events/offline_note.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "framework/utils/comm_util.h"
#include "framework/utils/date_time.h"
#include "ui/guides/guide_queue.h"

namespace pemmle {

namespace {

/// A tap is ignored for this long after the last one.
constexpr float kClickGuardTime = 2;

/// A player who left between the result and its prize needs the button to get back to it.
bool HasTournamentToShow() {
    const WeekendRankData& data = DataManager::WeekendRankData();
    return data.IsDuringRank() || !data.IsDone() || WeekendRankManager::Instance->HasPrizeToCollect();
}

}  // namespace

/// Shows the player's place and the time that is left.
class WeekRankButton : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rankText", rankText);
        fields("countDownTime", countDownTime);
        fields.Handler("OnClick", this, &WeekRankButton::OnClick);
    }

    Action<> onClickCallback;

private:
    void OnStart() override {
        if (!WeekendRankManager::Instance) return;
        WeekendRankManager::Instance->AddClockProgressEvent({this, &WeekRankButton::OnClockProgress});
        EventDispatcher::AddEventListener(GlobalEvents::WeekendRankStateChanged, {this, &WeekRankButton::UpdateRank});
        UpdateRank();
    }

    void UpdateRank() {
        const int place = WeekendRankManager::Instance->GetLocalRankIndex();
        rankText->SetText(std::to_string(place));
        CommUtil::SetParentActive(rankText, place > 0);
    }

    /// The hours go on past a day; once the time is up, on the result day too, it stands at 00:00:00.
    void OnClockProgress(int remainSeconds) { countDownTime->SetText(HoursClock(std::chrono::seconds(remainSeconds))); }

    void OnClick() {
        if (guarded) return;
        guarded = true;
        Timer::Schedule(this, kClickGuardTime, [this] { guarded = false; });
        WeekendRankManager::Instance->OnClickEnterBtn();
        onClickCallback();
    }

    Ref<Text> rankText, countDownTime;
    bool guarded = false;
};

/// A bubble beside the button. It stands in nobody's way, and goes at a tap.
class WeekRankEnterGuide : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("OnClose", this, &WeekRankEnterGuide::OnClose); }

    void Show() { Object().SetActive(true); }

    void OnClose() {
        if (!IsRunning()) return;
        Ref<Animator> ani = Object().Get<Animator>();
        ani->SetTrigger("close");
        Timer::Schedule(this, ani->ClipLength("close"), [this] { Object().SetActive(false); });
    }
};

/// On the home screen. It goes on listening while it is hidden.
class WeekendRankEnter : public Component {
public:
    void Describe(Fields& fields) override {
        fields("btnRank", btnRank);
        fields("guide", guide);
    }

private:
    void OnStart() override {
        if (!WeekendRankManager::Instance) return;
        for (auto event : {GlobalEvents::RemoteActivityConfigLoaded, GlobalEvents::WeekendRankStateChanged,
                           GlobalEvents::WeekendRankShowGuide}) {
            EventDispatcher::AddEventListener(event, {this, &WeekendRankEnter::ShowGuide});
        }
        btnRank->onClickCallback = {this, &WeekendRankEnter::OnButtonClick};
        ShowGuide();
        WeekendRankManager::Instance->RequestConfig();
        // Only the server starts a tournament. A player who has had one before is told why none shows offline.
        if (!HasTournamentToShow() && DataManager::WeekendRankData().TourneyCount() > 0) {
            OfflineNote::TellIfOffline("WeekRank_Offline");
        }
    }

    void ShowGuide() {
        Object().SetActive(HasTournamentToShow());
        const WeekendRankData& data = DataManager::WeekendRankData();
        if (!data.IsDuringRank() || !data.ShowNewRankGuide() || data.Star() > 0) return;
        // The bubble is its own turn, which ends as it hides.
        GuideQueue::Ask(guide.Get(), [this] {
            DataManager::WeekendRankData().ShowNewRankGuide = false;
            guide->Show();
        });
    }

    void OnButtonClick() {
        guide->OnClose();
        ReportDataManager::WeekRankBtnClick("home");
    }

    Ref<WeekRankButton> btnRank;
    Ref<WeekRankEnterGuide> guide;
};

/// On the win panel, which shows its entries when its celebration is over.
class WeekendRankWinEnter : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rank", rank);
        fields("guide", guide);
    }

private:
    void OnStart() override {
        if (!WeekendRankManager::Instance) return;
        EventDispatcher::AddEventListener(GlobalEvents::WeekendRankStateChanged, {this, &WeekendRankWinEnter::Refresh});
        rank->onClickCallback = {guide.Get(), &WeekRankEnterGuide::OnClose};
        Refresh();
        CheckShowGuide();
    }

    void OnDisable() override { guide->Object().SetActive(false); }

    void Refresh() { Object().SetActive(HasTournamentToShow()); }

    void CheckShowGuide() {
        BoolPrefData& shown = DataManager::WeekendRankData().WinDlgEnterGuideShown;
        if (shown() || !IsRunning()) return;
        shown = true;
        guide->Show();
    }

    Ref<WeekRankButton> rank;
    Ref<WeekRankEnterGuide> guide;
};

PEMMLE_COMPONENT(WeekRankButton);
PEMMLE_COMPONENT(WeekRankEnterGuide);
PEMMLE_COMPONENT(WeekendRankEnter);
PEMMLE_COMPONENT(WeekendRankWinEnter);

}  // namespace pemmle
