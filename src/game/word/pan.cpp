/*
 * Lays a level's letters on a circle, lets the player swipe them and acts out the board's
 * verdicts. `Load` takes letters from the pool and leaves them unseen, `PlayLetterAppearAni`
 * brings them in and only then switches the `LineDrawer` on, and `ClearToReStart` gives them back.
 * A swiped word goes through `CheckWord` to the game, whose signals come back to `RightAnswer`,
 * `ExistAnswer` or `WrongAnswer`. `panLettersList` and `letterLocalPositions` run in parallel and
 * must keep the same length.
 */
#include "game/word/pan.h"

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/word_collector.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "game/word/base_game.h"
#include "game/word/board_geometry.h"
#include "game/word/level_guides.h"
#include "game/word/level_master.h"
#include "game/word/line_drawer.h"
#include "game/word/object_pool.h"
#include "game/word/text_preview.h"
#include "ui/windows/static_ui.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr int kFewestLetters = 3;
constexpr float kDeskAlpha = 0.8f;
constexpr float kFirstLetterWait = 0.2f;
constexpr float kLetterInterval = 0.04f;
constexpr float kShuffleStep = 0.15f;  // to gather, to pause, and to spread
constexpr float kFlashTime = 0.1f;
constexpr float kIdleTime = 10;

WordCollector& Collector() {
    // One collector for all pans, alive until the program ends, so it has to be reset by
    // `RestartPan`.
    static WordCollector collector;
    return collector;
}

}  // namespace

PEMMLE_COMPONENT(PanLetter);
PEMMLE_COMPONENT(Pan);

void PanLetter::Describe(Fields& fields) {
    fields("ani", ani);
    fields("letterText", letterText);
    fields("backImage", backImage);
}

void PanLetter::Reset(std::string newLetter, float fontSize, float discSize) {
    const BoardLook& look = LevelMaster::instance->look;
    // The letter comes from a pool and may still be moving from its last use. Running tweens are
    // stopped before the values are set, or they would write over them.
    flashing.Kill();
    Tween::KillAll(this);
    Tween::KillAll(letterText);
    Object().SetScale(1);
    Object().SetRotation(0);
    letter = std::move(newLetter);
    normalColor = look.isDark ? Colors::kWhite : Colors::kInk;
    letterText->SetText(letter);
    letterText->size = fontSize;
    letterText->color = normalColor;
    backImage->color = look.panColor;
    backImage->Object().SetSize({discSize, discSize});
    backImage->Object().SetActive(false);
}

void PanLetter::Show() {
    ani->SetTrigger("Show");
}

void PanLetter::IsSelected(bool isSelected) {
    // The flash is finished first, as its end hides the disc; a letter selected again during the
    // flash would otherwise lose its disc.
    flashing.Kill(Finish::Yes);
    backImage->Object().SetActive(isSelected);
    // Keeps the present alpha, so a letter that is fading in a shuffle does not jump to full view.
    letterText->color = (isSelected ? Colors::kWhite : normalColor).WithAlpha(letterText->color.a);
    scaling.Kill();
    scaling = Tween::Scale(this, isSelected ? 1.1f : 1, 0.2f);
}

void PanLetter::RightLettersEffect() {
    scaling.Kill();
    // Back to rest before the punch, or one that interrupts another would start from a swollen
    // letter.
    Object().SetScale(1);
    scaling = Tween::PunchScale(this, {0.45f, 0.45f}, 0.55f, {.vibrato = 8, .elasticity = 0});
    // The disc stays for the flash, or a white letter would vanish on a light pan.
    flashing.Kill();
    backImage->Object().SetActive(true);
    letterText->color = Colors::kWhite;
    // White for 0.1 s, then 0.1 s back to the normal colour; the disc goes at 0.2 s.
    flashing = Sequence(this)
                   .Interval(kFlashTime)
                   .Append(Tween::Tint(letterText, normalColor, kFlashTime).Ease(Ease::Linear))
                   .OnComplete({this, [this] { backImage->Object().SetActive(false); }});
}

void PanLetter::WrongLettersEffect() {
    shaking.Kill();
    Object().SetRotation(0);
    shaking = Tween::PunchRotation(this, 15, 0.7f);
}

void Pan::Describe(Fields& fields) {
    fields("centerPoint", centerPoint);
    fields("deskImage", deskImage);
    fields("lineDrawer", lineDrawer);
    fields("textPreview", textPreview);
    fields("tipsPanAnim", tipsPanAnim);
    fields("inCurve", inCurve);
    fields("outCurve", outCurve);
    fields.Handler("Shuffle", this, &Pan::Shuffle);
}

void Pan::OnCreate() {
    EventDispatcher::AddEventListener(GlobalEvents::OnSettingSlideShow, {this, &Pan::OnSettingPanelSetLineDrawer});
}

void Pan::OnSettingPanelSetLineDrawer(bool panelIsShow) {
    // Closing the settings must not let the player swipe letters that are still coming in.
    lineDrawer->Object().SetActive(lettersShown && !panelIsShow);
}

// ---- A level's letters

void Pan::RestartPan() {
    ClearToReStart();
    Collector().OnInit();
}

void Pan::ClearToReStart() {
    // Stops `ShowLetters` part way, which would otherwise switch the drawer on again after the
    // letters have gone.
    StopAllRoutines();
    lettersShown = false;
    // Before the letters are recycled, as being disabled makes the drawer let go of any it holds.
    lineDrawer->Object().SetActive(false);
    for (const auto& letter : std::exchange(panLettersList, {})) ObjectPool::instance->panLetterPool.Recycle(letter);
    letterLocalPositions.clear();
}

void Pan::Load(BaseGame& game, const std::string& word) {
    const BoardLook& look = LevelMaster::instance->look;
    // Starts clear; `PlayLetterAppearAni` fades it in.
    deskImage->color = (look.isDark ? Colors::kInk : Colors::kPaper).WithAlpha(0);
    textPreview->SetColor(look.panColor);
    lineDrawer->normalColor = look.panColor;
    gamePtr = game;
    game.answeredRight.AddOnce({this, &Pan::RightAnswer});
    game.answeredAgain.AddOnce({this, &Pan::ExistAnswer});
    game.answeredWrong.AddOnce({this, &Pan::WrongAnswer});

    // Spaces get no letter: "ice tea" gives the six letters of "ICETEA". A repeated letter gets a
    // tile for each time it occurs.
    std::string letters = ToUpper(ReplaceAll(word, " ", ""));
    int count = static_cast<int>(letters.size());
    // With fewer than three the pan stays empty, though the game's signals are already connected.
    if (count < kFewestLetters) return;
    Random::Shuffle(letters);
    PanParameter circle = PanParameter::For(count);
    for (int i = 0; i < count; ++i) {
        PanLetter& letter = *panLettersList.emplace_back(ObjectPool::instance->panLetterPool.Allocate());
        letter.Reset({letters[i]}, circle.LetterSize, circle.LetterRadius);
        letter.Object().SetParent(centerPoint);
        letter.Object().SetActive(true);
        letterLocalPositions.push_back(circle.PositionOf(i, count));
    }
    SetInitLetterPosition();
}

void Pan::SetInitLetterPosition() {
    for (std::size_t i = 0; i < panLettersList.size(); ++i) {
        panLettersList[i]->Object().SetLocalPosition(letterLocalPositions[i]);
    }
}

void Pan::PlayLetterAppearAni() {
    Tween::Fade(deskImage, kDeskAlpha, 1);
    StartRoutine(ShowLetters());
}

Routine Pan::ShowLetters() {
    co_await Seconds(kFirstLetterWait);
    for (const Ref<PanLetter>& letter : panLettersList) {
        // The first letter shows after 0.24 s and each next one 0.04 s later, so five are out at
        // 0.4 s.
        co_await Seconds(kLetterInterval);
        letter->Show();
    }
    // Set before the guides are told, so that a tutorial starting here finds the letters shown and
    // the drawer active.
    lettersShown = true;
    lineDrawer->Object().SetActive(true);
    LevelGuides::OnLettersShown(*this);
}

void Pan::Shuffle() {
    if (panLettersList.empty()) return;
    // Shuffles the places, not the letters, and repeats until the order differs, so that a press
    // always moves something.
    for (std::vector<Vec2> before = letterLocalPositions; letterLocalPositions == before;) {
        Random::Shuffle(letterLocalPositions);
    }
    // A second press during the motion replaces the first; two routines would pull the letters to
    // and fro.
    shuffling.Stop();
    shuffling = StartRoutine(GatherAndSpread());
    PlaySFX("shuffle.wav");
    ReportDataManager::PlaySceneSortButtonClick();
}

Routine Pan::GatherAndSpread() {
    for (const Ref<PanLetter>& letter : panLettersList) {
        Tween::MoveLocal(letter, {}, kShuffleStep).Ease(inCurve);
        Tween::Fade(letter->letterText, 0, kShuffleStep);
    }
    // Covers the gathering and the pause, 0.3 s in all; the spread ends at 0.45 s.
    co_await Seconds(2 * kShuffleStep);
    for (std::size_t i = 0; i < panLettersList.size(); ++i) {
        Tween::MoveLocal(panLettersList[i], letterLocalPositions[i], kShuffleStep).Ease(outCurve);
        Tween::Fade(panLettersList[i]->letterText, 1, kShuffleStep);
    }
}

// The time left until `LateUpdate` has work. After 4 s of waiting that is 6.001 s of game time,
// turned into real time; the extra thousandth makes sure the limit has been passed on waking.
// Under an open window the wait does not grow, so there is nothing to wake for.
double Pan::StillFor() const {
    constexpr double kPast = 1e-3;
    if (Input::PointerHeld()) return 0;
    if (UIManager::GetNormalUICount() > 0) return kStillForever;
    return Time::RealSecondsFor(std::max(kIdleTime - waitTime, 0.0f) + kPast);
}

void Pan::LateUpdate() {
    Collector().Update(Time::Delta());
    if (Input::PointerHeld()) waitTime = 0;
    if (UIManager::GetNormalUICount() == 0) waitTime += Time::Delta();
    if (waitTime < kIdleTime) return;
    // Reset even when the win dialog holds the nudge back, so the next try comes a full 10 s
    // later.
    waitTime = 0;
    if (!StaticUI::Instance().isWinDialogShowing) tipsPanAnim->SetTrigger("tip");
}

// ---- Verdicts

void Pan::CheckWord(const std::string& word) {
    Collector().CollectReportWord(ToLower(word));
    ++gamePtr->swipeCount;
    // `word` is captured by reference, so the move has to be taken before this returns. The board
    // gets it in capitals, like the letters made in `Load`; the collector gets it in lower case.
    gamePtr->TakeMove([this, &word] { gamePtr->AnswerCheckQueue(ToUpper(word)); });
}

void Pan::ReportWordList() {
    Collector().ReportWordList();
}

void Pan::TriggerRightLetterEffect() const {
    for (const Ref<PanLetter>& letter : lineDrawer->selectedPanLetter) letter->RightLettersEffect();
}

void Pan::RightAnswer() {
    TriggerRightLetterEffect();
    textPreview->SetAnswerColor();
}

void Pan::ExistAnswer() {
    TriggerRightLetterEffect();
    textPreview->SetExistColor();
}

// Also runs for a single letter, for which `LineDrawer::Release` raises the signal itself.
void Pan::WrongAnswer() {
    for (const Ref<PanLetter>& letter : lineDrawer->selectedPanLetter) letter->WrongLettersEffect();
    textPreview->SetWrongColor();
    PlaySFX("wrong.wav");
}

}  // namespace pemmle
