/*
 * Plays out one cell of a board: its letter arriving, its coin appearing and leaving, and its
 * shakes. `ShowCoin` puts a coin on the cell and `SetShown` banks it at once; the flight to the
 * counter is only for show, and `coinBanked` makes sure the counter hears of the coin once,
 * whether the flight begins or the cell is disabled first. Letters come by `AnswerAnimate` or
 * `ShowHint`, whose routines end in the same landing bounce. Waits grow with the letter's index,
 * so that a word's cells act one after another.
 */
#include "game/word/guide_cell.h"

#include "analytics/tracking/prop_statistics_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "debug/development_only.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "framework/utils/x_utils.h"
#include "game/flow/currency_balance.h"
#include "monetization/store/currency_data.h"

namespace pemmle {
namespace {

constexpr float kLetterInterval = 0.1f;
constexpr float kSwerve = -0.3f;
constexpr float kStep = 0.2f;
constexpr float kFlightTime = 0.3f;

}  // namespace

PEMMLE_COMPONENT(GuideCell);

void GuideCell::Describe(Fields& fields) {
    fields("letter", letter);
    fields("cellIndex", cellIndex);
    fields("letterText", letterText);
    fields("star", star);
    fields("ani", ani);
    fields("AnswerImageAni", AnswerImageAni);
    fields("flyEffect", flyEffect);
    fields("downEffect", downEffect);
    fields("TextPreviewTrans", TextPreviewTrans);
    fields("rubyFly", rubyFly);
    fields("rubyBalance", rubyBalance);
}

void GuideCell::OnStart() {
    if (DevelopmentOnly::lettershown) CellAssist();
    EventDispatcher::AddEventListener(GlobalEvents::PassLevelItemShake, {this, &GuideCell::PassLevelShake});
}

/// The routine that would fly the coin off ends with the cell.
void GuideCell::OnDisable() {
    ShowBankedCoin(0);
}

void GuideCell::CellShowAni() {
    ani->SetTrigger("Show");
}

void GuideCell::ShowCoin(float delay) {
    isCoin = true;
    // With a `delay` of 0.1, cell 3 shows its coin after 1.3 seconds. `isCoin` is read again when
    // the timer fires, because the cell may have been solved in the meantime and must not get a
    // star then.
    Timer::Schedule(this, delay * static_cast<float>(cellIndex) + 1, [this] {
        star->SetActive(isCoin);
        if (isCoin) PlaySFX("coinword.wav");
    });
}

void GuideCell::SetShown() {
    isShown = true;
    // Clearing the flag as it is read makes a repeated call return here, so one coin is banked
    // once.
    if (!std::exchange(isCoin, false)) return;
    // The coin is the player's now; its flight only shows it arriving.
    DataManager::CurrencyData().Bank(1);
    int level = DataManager::LevelData().CurrentAbsLevel();
    DataManager::PropStatisticsData().AddReward(RewardLocation::coin_word,
                                                {.coin = 1, .isInGame = true, .level = level});
    coinBanked = true;
    StartRoutine(CollectCoin());
}

void GuideCell::SetHintShown() {
    isShown = true;
    isCoin = false;
    star->SetActive(false);
}

Routine GuideCell::CollectCoin() {
    constexpr float kCountWait = 1.2f;
    co_await Seconds(kLetterInterval * static_cast<float>(cellIndex));
    star->SetActive(false);
    Ref<SceneObject> coin = Instantiate(rubyFly, Object());
    coin->SetScale(0.5f);
    coin->Add<CoinToCounter>();
    // The coin flies and shrinks for 0.3 seconds, dwindles to nothing in 0.15 more, and is then
    // destroyed. Nothing waits for it: the counter is told straight away and given a delay
    // instead.
    Sequence(coin.Get())
        .Append(Tween::Move(coin, rubyBalance->WorldPosition(), kFlightTime))
        .Join(Tween::Scale(coin, 0.2f, kFlightTime))
        .Append(Tween::Scale(coin, 0, 0.15f))
        .Call(Unowned([coin] { Destroy(coin); }));
    ShowBankedCoin(kCountWait);
    PlaySFX("getcoin.wav");
}

/// Tells the counters of the coin that `SetShown` stored, once.
void GuideCell::ShowBankedCoin(float delay) {
    if (!std::exchange(coinBanked, false) || !DataManager::CurrencyData.Exists()) return;
    // `SetShown` has already added the coin to the balance, so the value must not be added a
    // second time.
    DataManager::CurrencyData().CreditBalance(1, RubyAniType::MoreCoin, delay, /*ani=*/true, /*addValue=*/false);
}

void GuideCell::AnswerAnimate(int count) {
    ShowColor();
    StartRoutine(FlyWordLetter(kLetterInterval * static_cast<float>(count)));
}

Routine GuideCell::FlyWordLetter(float delay) {
    co_await Seconds(delay);
    ShowText();
    Vec2 from = TextPreviewTrans->WorldPosition();
    Vec2 to = Object().WorldPosition();
    std::vector<Vec2> way{XUtils::GetMiddlePoint(from, to, kSwerve), to};
    letterText->Object().SetWorldPosition(from);
    co_await Tween::Path(letterText, way, kStep, PathType::CatmullRom);
    co_await Land();
}

void GuideCell::ShowHint(Ref<SceneObject> from, HintType type) {
    isShown = true;
    StartRoutine(FlyHintLetter(from->WorldPosition(), type));
}

Routine GuideCell::FlyHintLetter(Vec2 from, HintType type) {
    co_await Seconds(kStep);
    ShowText();
    SceneObject& flying = letterText->Object();
    letterText->color = Colors::kWhite;
    // The letter appears at the bent midpoint of the way and not at `from`, then moves to local
    // zero, its place in the cell.
    flying.SetWorldPosition(XUtils::GetMiddlePoint(from, Object().WorldPosition(), kSwerve));
    flying.SetRotation(-180);
    flying.SetScale(2);
    flyEffect->SetActive(true);
    // Not awaited, so the turn and the scaling run alongside the move, which takes the same 0.3
    // seconds.
    Tween::Rotate(flying, 0, kFlightTime);
    Tween::Scale(flying, 1.2f, kFlightTime);
    co_await Tween::MoveLocal(flying, Vec2(), kFlightTime);
    ShowColor();
    co_await Land();
    flyEffect->SetActive(false);
    if (type == HintType::NormalHint) downEffect->SetActive(true);
}

Routine GuideCell::Land() {
    co_await Tween::Scale(letterText, 1.5f, kStep);
    co_await Tween::Scale(letterText, 1, kStep);
}

void GuideCell::ShowColor() {
    AnswerImageAni->SetTrigger("Show");
    Tween::Tint(letterText, Colors::kWhite, 0.5f);
}

void GuideCell::ShowColorProgress() {
    isCoin = false;
    star->SetActive(false);
    Tween::Tint(letterText, Colors::kWhite, 0.5f);
}

void GuideCell::ShowText() {
    isShown = true;
    letterText->SetText(letter);
}

void GuideCell::HideText() {
    letterText->SetText("");
}

// Shows the letter without setting `isShown`, so the cell still counts as unsolved.
void GuideCell::CellAssist() {
    letterText->SetText(letter);
    letterText->color = Colors::kGreen;
}

void GuideCell::DoSliderAnim() {
    AnswerImageAni->SetTrigger("ShowSlider");
    ani->SetTrigger("showbigger");
}

void GuideCell::CellPunch(bool isHorizontal) {
    // Finishing the running punch puts the cell back at rest; a new one started from a shifted
    // position would leave it there.
    punch.Kill(Finish::Yes);
    punch = Tween::PunchPosition(this, isHorizontal ? Vec2(5, 0) : Vec2(0, 5), 1, {.snapping = true});
}

void GuideCell::PassLevelShake() {
    // The animator could overwrite the rotation that the punch is driving, and the punch has to
    // start from upright.
    ani->SetEnabled(false);
    Object().SetRotation(0);
    Tween::PunchRotation(this, 15, 3).Ease(Ease::InOutQuad);
}

}  // namespace pemmle
