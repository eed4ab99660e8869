/*
 * Draws the current month with each day's stars and plays out the stars of a fresh win. Opening
 * splits the month's total into CurrentStars and yetStars, the count before the new stars, and
 * draws the smaller one. Showing the window starts a celebration when the two differ: stars fly, a
 * newly reached step glows, and promised coins are handed over as a gift. EndCelebration settles
 * the coins and the drawing, both at the routine's end and when the window is hidden, so an
 * interrupted celebration ends in the same state.
 */
#include "events/daily/daily_challenge_dialog.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/core/deferred.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "events/daily/daily_challenge_data.h"
#include "events/daily/daily_play_button.h"
#include "events/daily/daily_progress_bar.h"
#include "events/daily/daily_records.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "framework/utils/date_time.h"
#include "game/flow/classic_entry.h"
#include "game/word/single_coin_fly.h"
#include "monetization/store/currency_data.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/sorting.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using EventDispatcher::TriggerEvent;

constexpr int kDaysInWeek = 7;
constexpr Color kTodayColor{140 / 255.0f, 78 / 255.0f, 186 / 255.0f, 1};

// Seconds.
constexpr float kStarWait = 0.9f;
constexpr float kStarFlightTime = 0.4f;
constexpr float kFillTime = 0.5f;
constexpr float kPause = 0.5f;
constexpr float kStepGlowTime = 1.2f;
constexpr float kCoinFlightTime = 0.6f;
constexpr float kMapDelay = 0.5f;

/// As reports number them.
enum Pressed { kDaily = 1, kClassic = 2, kClose = 3 };

/// A card over the calendar that waits for a tap on its button.
class DailyBoard : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("GotIt", this, &DailyBoard::GotIt); }

    /// Ends the frame after the tap; `onTap` runs in the tap's own frame, which is the act of what it stores.
    Routine ShowUntilTapped(Action<> onTap = {}) {
        tapped = std::move(onTap);
        Animator& animator = *Object().Get<Animator>();
        animator.SetTrigger("show");
        while (!isTapped) co_await NextFrame();
        animator.SetTrigger("hide");
        // The dialog goes on at once, and the board goes once its clip has played, also if the dialog is hidden.
        Timer::Schedule(Loom::Current(), animator.ClipLength("hide"), {this, [this] { Destroy(Object()); }});
    }

private:
    void GotIt() {
        // The exchange comes first so that the flag is set even on a board without an action. A
        // second tap stops here and cannot run the action again. Nothing resets the flag, so a
        // board serves one showing.
        if (std::exchange(isTapped, true) || !tapped) return;
        std::exchange(tapped, {})();
    }

    bool isTapped = false;
    Action<> tapped;
};
PEMMLE_COMPONENT(DailyBoard);

// Credits what TempCoin holds and then empties it, so a later call finds zero and returns. The
// gift's tap and EndCelebration can therefore both call this without crediting the same coins
// twice.
void PayPromisedCoins(float announceDelay) {
    CurrencyData& currency = DataManager::CurrencyData();
    if (currency.TempCoin() <= 0) return;
    currency.CreditBalance(currency.TempCoin(), RubyAniType::SingleCoin, announceDelay);
    currency.SetTempCoin(0);
}

void ShowDay(SceneObject& cell, int day, int stars, bool isToday) {
    Text& number = *cell.Find("Text_Day")->Get<Text>();
    number.SetText(std::to_string(day));
    if (stars == DailyChallengeData::kMissed) number.color = number.color.WithAlpha(0.4f);
    // Set after the fading above and replacing the whole colour, alpha included, so today's number
    // is not left faint.
    if (isToday) number.color = kTodayColor;
    cell.Find("Img_Pass_Bg")->SetActive(stars != DailyChallengeData::kOpen);
    cell.Find("Img_Current_Bg")->SetActive(isToday);
    cell.Find("Img_Check_Mark")->SetActive(stars >= 0);
}

}  // namespace

PEMMLE_COMPONENT(DailyChallengeDialog);

void DailyChallengeDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("monthText", monthText);
    fields("m_StarNum", m_StarNum);
    fields("playText", playText);
    fields("days", days);
    fields("trackPanel", trackPanel);
    fields("seal", seal);
    fields("playDaily", playDaily);
    fields("playClassic", playClassic);
    fields("trackFill", trackFill);
    fields("stepStars", stepStars);
    fields("stepCoins", stepCoins);
    fields("shopBtn", shopBtn);
    fields("canClickButton", canClickButton);
    fields("giftDelay", giftDelay);
    fields.Handler("Play", this, &DailyChallengeDialog::Play);
    fields.Handler("OnHelp", this, &DailyChallengeDialog::OnHelp);
}

// ---- Opening and closing

void DailyChallengeDialog::OnOpen() {
    UIWindowBase::OnOpen();
    DailyChallengeData& calendar = DataManager::DailyChallengeData();
    calendar.CheckData(Time::LocalNow());
    CurrentStars = calendar.starProgress;
    // With a total of 10 of which 3 are new, yetStars is 7. The exchange takes the new ones out of
    // the calendar, so the next opening does not celebrate them again. The floor covers a total
    // smaller than the addition: 2 with 3 new gives 0.
    yetStars = std::max(CurrentStars - std::exchange(calendar.starProgressAdd, 0), 0);
    track = RewardTrack::FromSheet();

    TriggerEvent(GlobalEvents::HideBanner);
    TriggerEvent(GlobalEvents::HomeButtonShow, false);
    CreateCalendar();
    ShowPlayButton();
    ShowStarProgress(yetStars);
    seal->SetActive(DailyRecords::IsTodaysDailyPlayed() && yetStars == CurrentStars);
}

void DailyChallengeDialog::OnShow() {
    if (yetStars < CurrentStars) celebration = StartRoutine(Celebrate());
}

/// A window that covers this one ends its routines, so the celebration is cut short.
void DailyChallengeDialog::OnHide() {
    // The routine stops before the objects that it uses are destroyed. EndCelebration comes last:
    // it pays the coins of a gift not yet tapped and sets yetStars to CurrentStars, so the next
    // OnShow starts nothing.
    celebration.Stop();
    Destroy(threeStars);
    Sorting::Lower(trackPanel);
    for (const Ref<DailyBoard>& board : Object().GetAllInChildren<DailyBoard>()) Destroy(board->Object());
    EndCelebration();
}

void DailyChallengeDialog::OnClose() {
    TriggerEvent(GlobalEvents::HomeButtonShow, true);
    UIWindowBase::OnClose();
}

void DailyChallengeDialog::Close() {
    // Play calls the base's Close directly, so leaving that way sends neither the kClose report
    // nor ShowBanner.
    if (!ResponseClick() || !canClickButton) return;
    UIWindowBase::Close();
    ReportDataManager::pressDailyPlay(kClose);
    TriggerEvent(GlobalEvents::ShowBanner);
}

// ---- Drawing

void DailyChallengeDialog::CreateCalendar() {
    const DateParts today = PartsOf(Time::LocalNow());
    monthText->SetText(FormatTime(Time::LocalNow(), "MMMM yyyy"));

    const int firstWeekday = DayOfWeek(MakeTime({today.year, today.month, 1}));
    const int dayCount = DaysInMonth(today.year, today.month);
    // The empty cells before the 1st count as used, and adding 6 rounds the division up. A month
    // of 31 days with firstWeekday 5 needs (5 + 31 + 6) / 7 = 6 rows; day 31 then has place 35,
    // which is row 5, column 0.
    const int weeks = (firstWeekday + dayCount + kDaysInWeek - 1) / kDaysInWeek;
    const Vec2 pitch = {days->Size().x / kDaysInWeek, -days->Size().y / static_cast<float>(weeks)};
    for (int day = 1; day <= dayCount; ++day) {
        const int place = firstWeekday + day - 1;
        SceneObject& cell = *ResMgr::Instantiate("CalendarDay.prefab", days);
        const int column = place % kDaysInWeek, row = place / kDaysInWeek;
        cell.SetAnchoredPosition({(column + 0.5f) * pitch.x, (row + 0.5f) * pitch.y});
        int stars =
            DataManager::DailyChallengeData().GetCalendarsStarNumByDay(MakeTime({today.year, today.month, day}));
        ShowDay(cell, day, stars, day == today.day);
    }
}

void DailyChallengeDialog::ShowPlayButton() {
    const bool isDone = DailyRecords::IsTodaysDailyPlayed();
    playDaily->SetActive(!isDone);
    playClassic->SetActive(isDone);
    const LevelData& levels = DataManager::LevelData();
    playText->SetText(levels.HasPassAllLevel() ? "COMING SOON"
                                               : fmt::format("LEVEL {}", levels.CurrentAbsUnlockLevel()));
}

void DailyChallengeDialog::ShowStarProgress(int total) {
    m_StarNum->SetText(std::to_string(total));
    // A fill still being animated would overwrite the amount set next.
    Tween::KillAll(trackFill);
    trackFill->fillAmount = track.Fill(total);
    const int reached = track.GetRewardLevel(total);
    // The shorter of the two lists sets the end. A step is lit when its index is below the number
    // of steps reached: with 2 reached, steps 0 and 1 are lit.
    for (int i = 0; i < std::ssize(stepStars) && i < std::ssize(track.stars); ++i) {
        stepStars[i]->Show(track.stars[i], i < reached);
        stepCoins.at(i)->Find("Text")->Get<Text>()->SetText(std::to_string(track.coins[i]));
        stepCoins[i]->Find("Img_Bingo")->SetActive(i < reached);
    }
}

// ---- After a win

void DailyChallengeDialog::SetThreeStarTransform(Ref<SceneObject> loadingScreen) {
    // A routine that is already running looks at threeStars only once kStarWait is over, so stars
    // handed over in that time still fly. If there are no new stars, the routine started here just
    // waits, destroys the loading screen and settles.
    threeStars = loadingScreen;
    if (!celebration.IsRunning()) celebration = StartRoutine(Celebrate());
}

Routine DailyChallengeDialog::Celebrate() {
    // The shop button stays off until EndCelebration, which OnHide calls too if the routine is cut
    // short.
    shopBtn->interactable = false;
    co_await Seconds(kStarWait);
    co_await FlyStars();
    co_await Seconds(kPause);
    // Steps are counted from 1 here and indexed from 0 in PresentStep. If the new stars pass two
    // steps at once, only the highest is presented.
    if (int reached = track.GetRewardLevel(CurrentStars); reached > track.GetRewardLevel(yetStars)) {
        co_await PresentStep(reached - 1);
        if (DataManager::GuideData().newDailyGuideStep() == Const::DailyGuideStep4) co_await GuideStep5();
    }
    EndCelebration();
}

/// Without the loading screen's stars the track just grows.
Routine DailyChallengeDialog::FlyStars() {
    for (int total = yetStars + 1; total <= CurrentStars; ++total) {
        // From yetStars 7 to CurrentStars 10, the totals 8, 9 and 10 take Img_Star_01, 02 and 03.
        // yetStars must not change during this loop, because the numbers are counted from it.
        const int number = total - yetStars;
        if (Ref<SceneObject> star = threeStars ? threeStars->Find(fmt::format("Img_Star_0{}", number)) : nullptr) {
            const Rect bar = trackFill->Object().WorldRect();
            // This is where the bar will end once this star is counted; the fill grows to it only
            // after the star has landed.
            const Vec2 tip(bar.min.x + bar.Size().x * track.Fill(total), trackFill->Object().WorldPosition().y);
            Tween::Scale(star, 0.2f, kStarFlightTime);
            co_await Tween::Move(star, tip, kStarFlightTime).Ease(Ease::InQuad);
            Destroy(star);
            ResMgr::Instantiate("Sparkle.prefab", trackPanel)->SetWorldPosition(tip);
        }
        PlaySFX(fmt::format("starhomefall{}.wav", std::min(number, kDailyStars)));
        m_StarNum->SetText(std::to_string(total));
        co_await Tween::Fill(trackFill, track.Fill(total), kFillTime);
    }
    Destroy(threeStars);
}

Routine DailyChallengeDialog::PresentStep(int step) {
    stepStars.at(step)->Celebrate();
    co_await Seconds(kStepGlowTime);
    ShowStarProgress(CurrentStars);
    Tween::PunchScale(stepCoins.at(step), {0.3f, 0.3f}, kPause);
    // This copy serves the check and the gift's label. The payment reads TempCoin itself when the
    // tap comes.
    const int coins = DataManager::CurrencyData().TempCoin();
    if (coins <= 0) co_return;

    co_await Seconds(giftDelay);
    SceneObject& gift = *ResMgr::Instantiate("DailyStepGift.prefab", Object());
    gift.Find("Text_Coin_Num")->Get<Text>()->SetText(fmt::format("x{}", coins));
    PlaySFX("daily_gift_show.wav");
    // The tap on the gift is the act that pays it.
    co_await gift.Get<DailyBoard>()->ShowUntilTapped({this, [] { PayPromisedCoins(kCoinFlightTime); }});
    TriggerEvent(GlobalEvents::RubyBalanceSet, true, true);
    co_await SingleCoinFly::FlyGolds(stepCoins[step]->WorldPosition());
    TriggerEvent(GlobalEvents::RubyBalanceSet, false, false);
    co_await Seconds(kPause);
}

Routine DailyChallengeDialog::GuideStep5() {
    // Stored before the board shows. Celebrate asks for exactly DailyGuideStep4, so a guide that
    // is cut short does not come back.
    DataManager::GuideData().newDailyGuideStep = Const::DailyGuideStep5;
    Sorting::Lift(*trackPanel, Sorting::kAboveAll);
    co_await ResMgr::Instantiate("DailyStepGuid5.prefab", Object())->Get<DailyBoard>()->ShowUntilTapped();
    Sorting::Lower(trackPanel);
}

/// A player who leaves before the gift is paid all the same.
void DailyChallengeDialog::EndCelebration() {
    const Deferred::Owed owed("StepCoinsAtTheEnd");
    PayPromisedCoins(0);
    yetStars = CurrentStars;
    ShowStarProgress(CurrentStars);
    // ShowPlayButton switched playClassic on at opening if today's level had been played, so its
    // state answers that question here.
    seal->SetActive(playClassic->ActiveSelf());
    canClickButton = shopBtn->interactable = true;
}

// ---- Buttons

void DailyChallengeDialog::Play() {
    if (!ResponseClick() || !canClickButton || !IsDailyUnlocked()) return;
    UIWindowBase::Close();
    if (!DailyRecords::IsTodaysDailyPlayed()) {
        StartDailyLevel();
        ReportDataManager::pressDailyPlay(kDaily);
    } else if (DataManager::LevelData().HasPassAllLevel()) {
        // With no classic level left to enter, the map opens instead, and no press is reported.
        UIManager::OpenUIAsync(UIKeys::MapDialog, {.delay = kMapDelay});
    } else {
        ClassicEntry::EnterClassicLevel();
        PlaySFX("entergame.wav");
        ReportDataManager::pressDailyPlay(kClassic);
    }
}

void DailyChallengeDialog::OnHelp() {
    if (ResponseClick() && canClickButton) UIManager::OpenUIAsync(UIKeys::SpecialLevelDialog);
}

}  // namespace pemmle
