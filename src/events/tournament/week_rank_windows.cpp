// The tournament's windows: the tip before the first star, the ranking, the name, the result and the prize.

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/widgets/input_field.h"
#include "events/tournament/week_rank_commands.h"
#include "events/tournament/week_rank_list_view.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "framework/utils/x_utils.h"
#include "game/flow/classic_entry.h"
#include "game/flow/new_win_dialog.h"
#include "game/word/single_coin_fly.h"
#include "monetization/shop/ads_on_sale_icon_ctrl.h"
#include "monetization/store/currency_data.h"
#include "ui/widgets/ui_count_down.h"
#include "ui/windows/static_ui.h"
#include "ui/windows/ui_keys.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

using EventDispatcher::TriggerEvent;

// Only fills in the prize text; the length of a ranking does not depend on it.
constexpr int kRoomSize = 50;

// Seconds.
constexpr float kListDelay = 0.3f;  // for the result window's entrance
constexpr float kRefillDelay = 0.1f;
constexpr float kCoinFlightTime = 1;
// The prize window closes after this time even if the coins have not finished flying.
constexpr float kLongestCollection = 5;

// Dereferences the instance unchecked, so code that can run after the manager has gone must test
// the instance first.
WeekendRankManager& Tournament() {
    return *WeekendRankManager::Instance;
}

/// A window that shows how long the tournament has left.
class ClockedWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("countDownTime", countDownTime);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // The manager calls the listener once while adding it, so the clock shows a time at once
        // and countDownTime must already be bound.
        Tournament().AddClockProgressEvent({this, &ClockedWindow::OnClockProgress});
    }

private:
    /// The hours go on past a day; a tournament is shorter than a hundred of them.
    void OnClockProgress(int remainSeconds) {
        // A negative duration would be split into positive parts, so -5 would read as 5 seconds
        // left; the clamp makes it 0.
        const std::chrono::hh_mm_ss left{std::chrono::seconds(std::max(remainSeconds, 0))};
        // 93784 seconds give 26 hours, 3 minutes and 4 seconds, since hours are not wrapped at 24.
        countDownTime->SetTime(static_cast<int>(left.hours().count()), static_cast<int>(left.minutes().count()),
                               static_cast<int>(left.seconds().count()));
    }

    Ref<TimeText> countDownTime;
};

}  // namespace

class WeekRankStartTipDialog : public ClockedWindow {
public:
    void Describe(Fields& fields) override {
        ClockedWindow::Describe(fields);
        fields("levelText", levelText);
        fields.Handler("GoLevel", this, &WeekRankStartTipDialog::GoLevel);
    }

private:
    void OnOpen() override {
        ClockedWindow::OnOpen();
        levelText->SetText(fmt::format("{} {}", LanguageManager::Get("Common_Text_Level"),
                                       DataManager::LevelData().CurrentAbsUnlockLevel()));
    }

    void GoLevel() {
        if (!ResponseClick()) return;
        // Comes before the check below, so that the tip goes away even when the win panel keeps
        // the player where they are.
        Close();
        // A chest on the win panel behind has to be claimed first, and that leads on to the level too.
        if (StaticUI::Instance().isWinDialogShowing && NewWinDialog::won.subworldEnd) return;
        ClassicEntry::EnterClassicLevel();
    }

    Ref<Text> levelText;
};

/// Shows, once, that the player's row can be tapped.
class WeekRankChangeNameGuide : public Component {
public:
    void Describe(Fields& fields) override {
        fields("content", content);
        fields.Handler("CloseGuide", this, &WeekRankChangeNameGuide::CloseGuide);
    }

    void ShowGuide(Ref<WeekRankItem> target) {
        BoolPrefData& shown = DataManager::WeekendRankData().ChangeNameGuideShown;
        // An empty target returns before the flag is set, so a list without the player's row does
        // not use up the only showing.
        if (!target || shown()) return;
        shown = true;
        Object().SetActive(true);

        // The target may be the row in the list or its floating copy. Either way the guide gets a
        // row of its own, whose button works because Init enables it for the player's entry.
        WeekRankItem& copy = target->Clone(Object());
        copy.onChangeName = {this, &WeekRankChangeNameGuide::CloseGuide};
        copy.Object().SetSiblingIndex(1);  // above the mask
        copy.Object().SetWorldPosition(target->Object().WorldPosition());
        content->SetWorldPosition(target->Object().WorldPosition());
    }

private:
    // The cloned row stays under the hidden guide; the stored flag keeps a later call from adding
    // a second one.
    void CloseGuide() { Object().SetActive(false); }

    Ref<SceneObject> content;
};

// Shows the running tournament's ranking. Opening it shows the locally known place and asks the
// server; the answer arrives as an event and, whether it succeeded or not, leads through Fill to
// the list. Touches on the content stay blocked from the start of a fill until OnFilled.
class WeekRankListDialog : public ClockedWindow {
public:
    void Describe(Fields& fields) override {
        ClockedWindow::Describe(fields);
        fields("rankText", rankText);
        fields("rankListView", rankListView);
        fields("loadMask", loadMask);
        fields("guide", guide);
        fields("content", content);
    }

private:
    void OnOpen() override {
        ClockedWindow::OnOpen();
        // Added before the request goes out, so that even an immediate answer is heard.
        EventDispatcher::AddEventListener(GlobalEvents::WeekendRankRequestRankResult,
                                          {this, &WeekRankListDialog::RequestDataCallback});
        TriggerEvent(GlobalEvents::HideBanner);
        ShowPlace();
        StartRequestData();
    }

    /// Being covered by another window breaks a fill off.
    void OnShow() override {
        // Empty until the first answer has come; after that, each showing fills the list again
        // from the rows kept here.
        if (!curRankList.empty()) StartRoutine(Fill());
    }

    void OnClose() override {
        ClockedWindow::OnClose();
        TriggerEvent(GlobalEvents::ShowBanner);
    }

    /// An upload answers with the list too, so one that is running or has failed takes the request's place.
    static void StartRequestData() {
        const WeekendRankData& data = DataManager::WeekendRankData();
        if (!data.IsDuringRank() || data.IsUploading) return;
        // With the stars delivered, only the list is asked for; otherwise the upload is sent,
        // which also covers an earlier one that failed.
        if (data.UploadDataSuccess()) {
            WeekRankGetListCommand::Request("RankList");
        } else {
            CommandBinder::DispatchBinding(GameEvent::WeekRankUpload);
        }
    }

    void RequestDataCallback(bool success) {
        // The local list holds a single row, the player with their stored stars at rank 1.
        // GetRankList falls back to it too when no ranking is stored or the network is out of
        // reach.
        curRankList = success ? Tournament().GetRankList() : Tournament().GetLocalRankList();
        if (!success) UIManager::ShowMessage(LanguageManager::Get("Tournament_NoConnection"));
        StartRoutine(Fill());
    }

    Routine Fill() {
        // Only OnFilled lifts this. If a fill is broken off, the next OnShow starts another, which
        // gets there.
        content->blocksRaycasts = false;
        // Repeated because the answer may have changed the place shown at opening.
        ShowPlace();
        co_await Seconds(kRefillDelay);
        loadMask->SetActive(false);
        rankListView->SetRankList(curRankList, {this, &WeekRankListDialog::OnFilled});
    }

    void OnFilled() {
        // Waits for the end of the fill, because the guide copies the position of the player's
        // row, which is settled only then.
        guide->ShowGuide(rankListView->GetCurPlayer());
        content->blocksRaycasts = true;
    }

    void ShowPlace() const { rankText->SetText(XUtils::NumberToOrdinal(Tournament().GetLocalRankIndex())); }

    Ref<Text> rankText;
    Ref<WeekRankListView> rankListView;
    Ref<SceneObject> loadMask;
    Ref<WeekRankChangeNameGuide> guide;
    Ref<CanvasGroup> content;

    RankRows curRankList;
};

/// Its argument is the present name. The new one reaches the server with the next upload.
class WeekRankChangeNameDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("input", input);
        fields.Handler("ClickSave", this, &WeekRankChangeNameDialog::ClickSave);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // The same limit to which the rows cut the names they show.
        input->characterLimit = WeekendRankManager::UserNameMaxLen;
        input->SetText(ArgOr<std::string>(0));
    }

    void OnShow() override { input->Focus(); }

    void ClickSave() {
        if (!ResponseClick()) return;
        // Stored before the event is raised, since the rows read the new name from the stored data
        // when they hear it.
        DataManager::WeekendRankData().UserName = input->GetText();
        // Keeps a social name that loads later from replacing the player's choice, as that happens
        // only while the state is kRandomName.
        DataManager::WeekendRankData().UserNameState = kChosenName;
        TriggerEvent(GlobalEvents::WeekendRankChangeName);
        Close();
    }

    Ref<InputField> input;
};

class WeekRankFinishDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("rankText", rankText);
        fields("reward", reward);
        fields("rewardCoinText", rewardCoinText);
        fields("rankListView", rankListView);
    }

    /// Only the player's own closing counts as having seen the result.
    void Close() override {
        if (!ResponseClick()) return;
        UIWindowBase::Close();
        // Stops the result from being offered again. An uncollected prize is tracked apart, by
        // IsRewardClaimed, so its window can still come back.
        DataManager::WeekendRankData().IsDone = true;
        TriggerEvent(GlobalEvents::WeekendRankStateChanged);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // If the ranking has no row for the player, this is a default entry with rank 0 and no
        // coins, and the reward stays hidden.
        const RankPlayer result = Tournament().FinalResult();
        rankText->SetText(LanguageManager::Get("Tournament_Place", XUtils::NumberToOrdinal(result.Rank)));
        reward->SetActive(result.RewardCoin > 0);
        rewardCoinText->SetText(fmt::format("x{}", result.RewardCoin));
        TriggerEvent(GlobalEvents::HideBanner);
    }

    void OnShow() override {
        // The ranking is read when the delay has passed, not when the window is shown.
        Timer::Schedule(this, kListDelay, [this] { rankListView->SetRankList(Tournament().GetFinalRankList()); });
    }

    // Unlike Close, this does not mark the result as seen.
    void OnClose() override {
        UIWindowBase::OnClose();
        TriggerEvent(GlobalEvents::ShowBanner);
        // A restart closes the windows too, and takes the manager with it.
        if (WeekendRankManager::Instance && Tournament().HasPrizeToCollect()) {
            // Opened only for unclaimed coins; an amount of silver alone does not count as a prize
            // to collect.
            UIManager::OpenUIAsync(UIKeys::WeekRankGiftDialog);
        }
    }

    Ref<Text> rankText, rewardCoinText;
    Ref<SceneObject> reward;
    Ref<WeekRankListView> rankListView;
};

// Pays out the prize of a finished tournament. The balance is credited in full at the tap and the
// flying coins are only a show, so a flight that breaks off costs the player nothing. The window
// closes when the flight ends or when its time limit runs out.
class WeekRankGiftDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("rewardText", rewardText);
        fields("rewardDesText", rewardDesText);
        fields("coinsStartTrans", coinsStartTrans);
        fields("silverCoin", silverCoin);
        fields("rewardSilverCoinText", rewardSilverCoinText);
        fields.Handler("ClickCollect", this, &WeekRankGiftDialog::ClickCollect);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // Kept as a copy, so the amount credited at the tap is the one shown here.
        result = Tournament().FinalResult();
        rewardText->SetText(fmt::format("x{}", result.RewardCoin));
        silverCoin->SetActive(result.RewardCoinV2 > 0);
        rewardSilverCoinText->SetText(fmt::format("x{}", result.RewardCoinV2));
        rewardDesText->SetText(LanguageManager::Get("Tournament_Prize", result.Rank, kRoomSize));
    }

    /// The key neither closes it nor reaches the level behind, which would leave for home.
    bool onBackPressed() override { return windowStatus != WindowStatus::Hide; }

    void OnCompleteEnterAnim() override {
        // If the prize is already claimed and no coins of this window are flying, there is nothing
        // left to give.
        if (DataManager::WeekendRankData().IsRewardClaimed() && !flight.IsRunning()) Close();
    }

    /// The flag and the coins are stored in one frame, so that a kill can neither lose the prize nor repeat it.
    void ClickCollect() {
        BoolPrefData& claimed = DataManager::WeekendRankData().IsRewardClaimed;
        // Once the prize is claimed, a tap closes the window, unless the coins are still flying;
        // then it does nothing.
        if (claimed() && !flight.IsRunning()) Close();
        if (claimed()) return;
        // Set ahead of the credit, so that a second tap returns above and cannot pay twice.
        claimed = true;
        DataManager::CurrencyData().CreditBalance(result.RewardCoin, RubyAniType::SingleCoin, kCoinFlightTime);
        // A fallback for a flight that never finishes; normally FlyCoins closes the window sooner.
        Timer::Schedule(this, kLongestCollection, &WeekRankGiftDialog::Close);

        DataManager::PropStatisticsData().AddReward(RewardLocation::tournament, {.coin = result.RewardCoin});
        Tournament().ReportWeekRankGiftClaimed();
        ReportDataManager::WeekRankRewardClaim(result.Rank);
        TriggerEvent(GlobalEvents::WeekendRankStateChanged);
        // The handle is what lets the checks above tell a flight under way from a prize claimed
        // earlier.
        flight = StartRoutine(FlyCoins());
    }

    Routine FlyCoins() {
        TriggerEvent(GlobalEvents::ReadyAddCoin);
        // The icon may not exist, and the flight goes on without it.
        if (auto display = AdsOnSaleIconCtrl::instance()) display->TriggerRubyAni(RubyAniType::SingleCoin);
        co_await SingleCoinFly::FlyGolds(coinsStartTrans->WorldPosition());
        TriggerEvent(GlobalEvents::AddCoinFinished);
        Close();
    }

    Ref<Text> rewardText, rewardDesText, rewardSilverCoinText;
    Ref<SceneObject> coinsStartTrans, silverCoin;

    RankPlayer result;
    RoutineHandle flight;
};

PEMMLE_COMPONENT(WeekRankStartTipDialog);
PEMMLE_COMPONENT(WeekRankChangeNameGuide);
PEMMLE_COMPONENT(WeekRankListDialog);
PEMMLE_COMPONENT(WeekRankChangeNameDialog);
PEMMLE_COMPONENT(WeekRankFinishDialog);
PEMMLE_COMPONENT(WeekRankGiftDialog);

}  // namespace pemmle
