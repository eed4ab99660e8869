#include "events/tournament/weekend_rank_manager.h"

#include <algorithm>
#include <limits>

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "data/models/level_data.h"
#include "data/text/language_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"
#include "events/tournament/week_rank_commands.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "framework/utils/x_utils.h"
#include "monetization/ads/ad_manager.h"
#include "online/fire_base_data.h"
#include "ui/dialogs/popup_checker.h"
#include "ui/windows/ui_keys.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

WeekendRankData& Stored() {
    return DataManager::WeekendRankData();
}

void AnnounceState() {
    EventDispatcher::TriggerEvent(GlobalEvents::WeekendRankStateChanged);
}

void ShowNoConnection() {
    UIManager::ShowMessage(LanguageManager::Get("Sync_Data_Conn_Fail"));
}

/// Negative after the end.
int SecondsToEnd() {
    using Limits = std::numeric_limits<int>;
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(Stored().EndTime() - Time::LocalNow());
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), Limits::min(), Limits::max()));
}

/// What the clocks show: the seconds left as every clock to a deadline counts them, and 0 once no tournament runs.
int SecondsOnClock() {
    if (!Stored().IsDuringRank()) return 0;
    const std::int64_t left = SecondsLeft(Time::ToUtc(Stored().EndTime()));
    return static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max()));
}

std::string RandomUserName() {
    std::vector<NameConfig_Data> names = Sheets::kBoyNames->dataList;
    std::ranges::copy(Sheets::kGirlNames->dataList, std::back_inserter(names));
    return names.empty() ? "null" : Random::Pick(names).Name;
}

/// Adverts are paced differently during a tournament.
void SetRunning(bool running) {
    Stored().IsDuringRank = running;
    AppEngine::SAdManager->SetInterstitialConfig();
}

/// `settled` says that nothing is left to see or to collect.
void EnterPhase(bool running, bool settled) {
    SetRunning(running);
    Stored().IsDone = settled;
    Stored().IsRewardClaimed = settled;
    Stored().LevelProgressStar = 0;
}

void ForgetStanding() {
    WeekendRankData& data = Stored();
    data.RoomId = 0;
    data.RoomerIndex = "";
    data.RankList = {};
    data.FinalRankList.Delete();
    data.Star = 0;
    data.UploadDataSuccess = false;
}

}  // namespace

void WeekendRankManager::Init() {
    if (Instance) return;
    SceneObject& object = SceneObject::Create("WeekendRankManager");
    AppEngine::AddDontGameObject(object);
    object.Add<WeekendRankManager>();
}

void WeekendRankManager::OnStart() {
    EventDispatcher::AddEventListener(GlobalEvents::SceneChanged, {this, &WeekendRankManager::OnSceneChanged});
    EventDispatcher::AddEventListener(GlobalEvents::FaceBookUserInfoLoaded,
                                      {this, &WeekendRankManager::OnFaceBookUserInfoLoaded});
    BQAnalyReport::LoadRetryReportData();
    BQAnalyReport::RetryFailedReport();

    WeekendRankData& data = Stored();
    if (data.UserName().empty()) data.UserName = RandomUserName();
    if (data.HeadIndex() < 0) data.HeadIndex = Random::Range(0, kHeadCount);
    if (data.IsDuringRank()) StartTimeUpdate();
    Walk(data.IsDuringRank() ? data.RankList() : data.FinalRankList());
    SendWhatIsHeld();
}

/// A close may cut off what the last run sent. Waiting for a change of scene, or for the next win, could leave the
/// server without it until the tournament has ended.
void WeekendRankManager::SendWhatIsHeld() {
    TournamentReports::Resend();
    if (Stored().IsDuringRank() && HoldsStars() && !Stored().IsUploading) OnCompleteLevel();
}

// ---- The player

Asset<Sprite> WeekendRankManager::GetHeaderIcon(int index) {
    const int head = (index % kHeadCount + kHeadCount) % kHeadCount;
    return SpriteAtlas("TournameyHeadAtlas.spriteatlas").GetSprite(fmt::format("head_{}", head + 1));
}

const std::string& WeekendRankManager::DeviceId() {
    return DataManager::DeviceData().DeviceId();
}

void WeekendRankManager::OnFaceBookUserInfoLoaded() {
    if (Stored().UserNameState() != kRandomName) return;
    Stored().UserName = FirstCharacters(DataManager::FireBaseData().FBUsername(), UserNameMaxLen);
    Stored().UserNameState = kSocialName;
}

// ---- The tournament's life

void WeekendRankManager::RequestConfig() {
    LogTournament("请求锦标赛配置");
    CommandBinder::DispatchBinding(GameEvent::ActivityConfig);
}

void WeekendRankManager::OnActivityConfigLoaded(const std::optional<WeekendRank>& config) {
    if (!config) return LogTournament("锦标赛无配置");
    LogTournament("锦标赛配置获取成功");
    LogTournament(config->IsStart ? fmt::format("锦标赛开启，ID={} 结束时间{}", config->RankId, config->EndDateTime)
                                  : fmt::format("锦标赛未开启，ID={}", config->RankId));

    WeekendRankData& data = Stored();
    if (config->RankId != data.RankId() && HasPrizeToCollect()) {
        // The server holds the next one up only for a while; the prize that it granted stays the player's until taken.
        return LogTournament(fmt::format("奖励未领取，锦标赛 ID={} 稍后开始", config->RankId));
    }
    if (config->RankId != data.RankId()) {
        if (config->IsStart) {
            data.RankId = config->RankId;
            data.EndTime = XUtils::TimeStampToDateTime(config->EndDateTime);
            StartNewRank();
        } else {
            ResetRankData();
            ReportDataManager::WeekRankReset(fmt::format("ConfigNotMatch {} and {}", config->RankId, data.RankId()));
        }
    } else if (config->IsStart) {
        SetRunning(true);
        StartTimeUpdate();
    } else if (data.IsDuringRank() && data.RoomId() != 0) {
        OnCurRankEnd();
        ReportDataManager::WeekRankEnd("RequestConfig");
    } else if (data.IsDuringRank() && HoldsStars()) {
        // An upload whose answer was lost may have given the player a room. The answer to the stars settles it: the
        // room's result, or a reset where there is none.
        if (!data.IsUploading) OnCompleteLevel();
    } else if (data.IsDuringRank()) {
        ResetRankData();
        ReportDataManager::WeekRankReset("NotUploadBeforeFinish");
    }
}

void WeekendRankManager::StartNewRank() {
    LogTournament(fmt::format("新锦标赛开启 id={}", Stored().RankId()));
    curPlayer = nullptr;
    ForgetStanding();
    EnterPhase(/*running=*/true, /*settled=*/false);
    Stored().TourneyCount += 1;
    Stored().ShowNewRankGuide = true;
    StartTimeUpdate();
    AnnounceState();
}

void WeekendRankManager::ResetRankData() {
    LogTournament("重置锦标赛数据");
    curPlayer = nullptr;
    ForgetStanding();
    EnterPhase(/*running=*/false, /*settled=*/true);
    StopTimeUpdate();
    AnnounceState();
}

void WeekendRankManager::OnCurRankEnd() {
    LogTournament(fmt::format("当前锦标赛结束 id={}", Stored().RankId()));
    curPlayer = nullptr;
    EnterPhase(/*running=*/false, /*settled=*/false);
    StopTimeUpdate();
    // The answer to an upload brings the final ranking as well. Stars that the server has yet to take must reach it
    // before it gives the room's result, which it keeps as it was from then on. One already on its way comes first.
    if (GetFinalRankList().empty()) {
        if (HoldsStars() && !Stored().IsUploading) {
            OnCompleteLevel();
        } else {
            WeekRankGetListCommand::Request("FinishAuto");
        }
    }
    AnnounceState();
}

void WeekendRankManager::OnCompleteLevel() {
    CommandBinder::DispatchBinding(GameEvent::WeekRankUpload);
}

bool WeekendRankManager::HoldsStars() {
    return Stored().Star() > 0 && !Stored().UploadDataSuccess();
}

// ---- The clock

void WeekendRankManager::AddClockProgressEvent(Action<int> listener) {
    listener(SecondsOnClock());
    if (const auto* viewer = dynamic_cast<const Component*>(listener.Id().owner)) {
        std::erase_if(clockViewers, [](const Ref<const Component>& each) { return !each; });
        if (std::ranges::find(clockViewers, Ref<const Component>(viewer)) == clockViewers.end()) {
            clockViewers.emplace_back(viewer);
        }
    } else {
        blindViewer = true;
    }
    OnClockProgress.AddOnce(std::move(listener));
}

void WeekendRankManager::StartTimeUpdate() {
    // Again if it runs, for the end may have moved.
    LogTournament(counting ? "重复开启计时" : "开启计时");
    counting = true;
    shownSeconds = SecondsOnClock();
    OnClockProgress(shownSeconds);
}

void WeekendRankManager::StopTimeUpdate() {
    if (!std::exchange(counting, false)) return;
    OnClockProgress(0);
    LogTournament("结束计时");
}

void WeekendRankManager::Update() {
    if (counting) Tick();
}

/// The listeners hear each second that the clocks show, in the frame in which it changes. It reads the wall clock
/// anew each time, so that after frames that came late it shows the time at once and never runs to catch up. At the
/// end time it stays on 0 until the server ends the tournament.
void WeekendRankManager::Tick() {
    if (const int seconds = SecondsOnClock(); std::exchange(shownSeconds, seconds) != seconds) {
        OnClockProgress(seconds);
    }
}

bool WeekendRankManager::ClockInSight() const {
    if (blindViewer) return true;
    return std::ranges::any_of(clockViewers, [](const Ref<const Component>& viewer) {
        return viewer && viewer->IsRunning() && viewer->Object().CoverInScene() == Cover::None;
    });
}

double WeekendRankManager::StillFor() const {
    if (!counting || !ClockInSight()) return kStillForever;
    if (SecondsOnClock() != shownSeconds) return 0;
    if (shownSeconds <= 0) return kStillForever;
    constexpr double kPast = 1e-3;
    return SecondsUntilTick(Time::ToUtc(Stored().EndTime())) + kPast;
}

// ---- Rankings

RankRows WeekendRankManager::Walk(const RankRows& rows) {
    int place = 0;
    for (const auto& row : rows) {
        row->Rank = ++place;
        if (row->DeviceID != DeviceId()) continue;
        row->UserName = Stored().UserName();
        row->HeadIndex = Stored().HeadIndex();
        row->HeadUrl = DataManager::FireBaseData().FaceBookImageUrl();
        curPlayer = row;
    }
    return rows;
}

RankRows WeekendRankManager::GetRankList() {
    if (Stored().RankList().empty() || NetworkCheckUtility::NotReachable()) return GetLocalRankList();
    return Walk(Stored().RankList());
}

RankRows WeekendRankManager::GetFinalRankList() {
    return Walk(Stored().FinalRankList());
}

RankRows WeekendRankManager::GetLocalRankList() const {
    const RankPlayer player{.UserName = Stored().UserName(),
                            .HeadIndex = Stored().HeadIndex(),
                            .HeadUrl = DataManager::FireBaseData().FaceBookImageUrl(),
                            .Star = Stored().Star(),
                            .Rank = 1,
                            .DeviceID = DeviceId()};
    return {player.Clone()};
}

RankPlayer WeekendRankManager::FinalResult() {
    for (const auto& row : GetFinalRankList()) {
        if (row->DeviceID == DeviceId()) return *row;
    }
    return {};
}

bool WeekendRankManager::HasPrizeToCollect() {
    return !Stored().IsRewardClaimed() && FinalResult().RewardCoin > 0;
}

// ---- Screens

void WeekendRankManager::OnClickEnterBtn() {
    const WeekendRankData& data = Stored();
    if (NetworkCheckUtility::NotReachable()) {
        ShowNoConnection();
    } else if (data.IsDuringRank()) {
        UIManager::OpenUIAsync(data.Star() > 0 ? UIKeys::WeekRankListDialog : UIKeys::WeekRankStartTipDialog);
    } else if (data.IsDone() && HasPrizeToCollect()) {
        UIManager::OpenUIAsync(UIKeys::WeekRankGiftDialog);
    } else if (data.IsDone()) {
        AnnounceState();
    } else if (GetFinalRankList().empty()) {
        ShowNoConnection();
        WeekRankGetListCommand::Request("FinishClick");
    } else {
        UIManager::OpenUIAsync(UIKeys::WeekRankFinishDialog);
    }
}

std::string WeekendRankManager::DynamicChangeScene(const std::string& sceneName) const {
    const bool forStars =
        sceneName == SceneNames::kPlay && Stored().IsDuringRank() && DataManager::LevelData().IsLastLevel();
    return forStars ? SceneNames::kTournament : sceneName;
}

void WeekendRankManager::OnSceneChanged() {
    BQAnalyReport::ResendWeekRankEnd();
    BQAnalyReport::RetryFailedReport();
    TournamentReports::Resend();

    // They take their turn among the screen's pop-ups, which wait for its tutorials. The change of scene is told a
    // second after the screen has set up its queue, so this comes after the screen's own greetings.
    const std::string_view scene = Scenes::ActiveName();
    if (scene == SceneNames::kPlay || scene == SceneNames::kHome)
        PopupChecker::AddChecker(&WeekendRankManager::OpenEndWindow);
}

bool WeekendRankManager::OpenEndWindow() {
    const WeekendRankData& data = Stored();
    if (!Instance || data.IsDuringRank() || data.FinalRankList().empty()) return false;
    if (Instance->HasPrizeToCollect()) {
        UIManager::OpenUIAsync(UIKeys::WeekRankGiftDialog);
    } else if (!data.IsDone()) {
        UIManager::OpenUIAsync(UIKeys::WeekRankFinishDialog);
    } else {
        return false;
    }
    return true;
}

// ---- Reports

void WeekendRankManager::ReportWeekRankEnd() {
    TournamentReports::SendEnd(SecondsToEnd());
}

void WeekendRankManager::ReportWeekRankGiftClaimed() {
    TournamentReports::SendClaim(FinalResult());
}

}  // namespace pemmle
