/*
 * On each frame `Update` picks one of three ways: `Follow` while the pointer is held, `Release`
 * when it lifts, and `EndSwipe` for everything else. `Follow` looks up a letter near each point
 * passed and gives it to `Touch`, which grows or shortens `selectedPanLetter`. That list is the
 * whole state of a swipe: the word, the drawn line and the verdict effects in `Pan` are read from
 * it, so its order matters and it must stay filled until the word has been judged.
 */
#include "game/word/line_drawer.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/draw/line.h"
#include "engine/input/input.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "game/word/base_game.h"
#include "game/word/level_guides.h"
#include "game/word/level_master.h"
#include "game/word/pan.h"
#include "game/word/text_preview.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

// In world units.
constexpr float kReach = 0.4f;
// An eighth of `kReach`, so a sweep cannot step over a letter, even when the reach is halved.
constexpr float kSweepSpacing = 0.05f;

constexpr std::size_t kCrowdedPan = 8;
constexpr std::size_t kHighestClick = 7;

Vec2 PositionOf(const Ref<PanLetter>& letter) {
    return letter->Object().WorldPosition();
}

bool IsOnAButton(Vec2 screen) {
    Ref<SceneObject> target = HitMap().PressTargetAt(screen);
    return target && target->Get<Button>();
}

bool notedFirstSwipes = false;

/// Once a launch, so that the log tells how long a new player waits before they can play.
void NoteFirstSwipes() {
    // `exchange` hands back the old value, so only the first call gets through.
    if (!std::exchange(notedFirstSwipes, true)) {
        Log::Info("The letters take swipes, {:.2f} s of game time after launch", Time::Unscaled());
    }
}

}  // namespace

PEMMLE_COMPONENT(LineDrawer);
PEMMLE_COMPONENT(DrawLines);

void LineDrawer::Describe(Fields& fields) {
    fields("pan", pan);
    fields("line", line);
}

// The board is looked at last, after the cheaper reasons to refuse.
bool LineDrawer::IsListening() const {
    return IsRunning() && canControl && !Input::IsShielded() && UIManager::GetNormalUICount() == 0 &&
           !LevelMaster::instance->gamePtr->isLevelFinish;
}

// Zero keeps frames coming: while letters are held, and until `Update` has noted the first moment
// at which swipes are taken.
double LineDrawer::StillFor() const {
    if (!selectedPanLetter.empty()) return 0;
    return !notedFirstSwipes && IsListening() ? 0 : kStillForever;
}

void LineDrawer::Update() {
    if (IsListening()) NoteFirstSwipes();
    if (Input::PointerPressed()) {
        // A new press drops whatever the last one left, before it is known where it landed.
        // `pressedAButton` then holds until the next press, so a drag that began on a button never
        // becomes a swipe.
        EndSwipe();
        // The buttons beside the pan lie within reach of its outer letters.
        pressedAButton = IsOnAButton(Input::PointerPosition());
    }
    bool swiping = IsListening() && !pressedAButton;
    if (swiping && Input::PointerHeld()) {
        Follow();
    } else if (swiping && Input::PointerReleased()) {
        Release();
    } else {
        // Also reached when control is lost in mid-swipe; the letters are then dropped without a
        // verdict.
        EndSwipe();
    }
}

/// Tries every point that the pointer passed, so that a fast swipe misses no letter.
void LineDrawer::Follow() {
    for (Vec2 screen : Input::PointerSweep(kSweepSpacing * Screen::PixelsPerWorldUnit())) {
        if (Ref<PanLetter> letter = LetterAt(Screen::ScreenToWorld(screen))) Touch(*letter);
    }
    if (!selectedPanLetter.empty()) LevelGuides::OnLetterHeld();
    DrawLine(Screen::ScreenToWorld(Input::PointerPosition()));
}

// Takes the nearest letter if it is within reach. The reach is 0.4, halved to 0.2 beside the last
// letter on a pan of eight or more, and doubled when the point lies farther out than the letter.
// With both, it is 0.4 again.
Ref<PanLetter> LineDrawer::LetterAt(Vec2 point) const {
    if (pan->panLettersList.empty()) return nullptr;
    auto distanceTo = [point](const Ref<PanLetter>& letter) { return Distance(point, PositionOf(letter)); };
    Ref<PanLetter> nearest = std::ranges::min(pan->panLettersList, {}, distanceTo);

    float reach = kReach;
    // On a crowded pan, the way to the next letter but one brushes the letter between.
    if (pan->panLettersList.size() >= kCrowdedPan && IsBesideLastLetter(*nearest)) reach /= 2;
    // Outside the circle there is nothing else that the player could mean.
    Vec2 centre = Object().WorldPosition();
    if (Distance(point, centre) > Distance(PositionOf(nearest), centre)) reach *= 2;
    return distanceTo(nearest) < reach ? nearest : nullptr;
}

/// By their places on the circle, which a shuffle changes.
bool LineDrawer::IsBesideLastLetter(const PanLetter& letter) const {
    if (selectedPanLetter.empty()) return false;
    Vec2 centre = Object().WorldPosition();
    Vec2 towardsLast = Normalized(PositionOf(selectedPanLetter.back()) - centre);
    Vec2 towardsLetter = Normalized(letter.Object().WorldPosition() - centre);
    float step = 360 / static_cast<float>(pan->panLettersList.size());
    // With 8 letters the step is 45 degrees and the limit 67.5, so neighbours at 45 pass and the
    // next ones at 90 do not. The last letter itself passes too.
    return Dot(towardsLast, towardsLetter) > std::cos(Radians(1.5f * step));
}

void LineDrawer::Touch(PanLetter& letter) {
    std::size_t length = selectedPanLetter.size();
    bool isSelected = std::ranges::count(selectedPanLetter, Ref<PanLetter>(letter)) > 0;
    // With "CAT" fixed and "C" linked, "A" makes "CA" and is taken, while "T" makes "CT" and is
    // not.
    bool isAllowed = pan->fixedAnswer.empty() || pan->fixedAnswer.starts_with(LinkedWord() + letter.letter);
    // Going back to the last letter but one undoes the last: after C, A, T, touching A leaves C,
    // A. This comes first, as that letter is already selected and would otherwise be ignored.
    if (length >= 2 && selectedPanLetter[length - 2].Get() == &letter) {
        selectedPanLetter.back()->IsSelected(false);
        selectedPanLetter.pop_back();
    } else if (!isSelected && isAllowed) {
        letter.IsSelected(true);
        selectedPanLetter.emplace_back(letter);
    } else {
        return;
    }
    // Numbered by the new length: the third letter plays 3, stepping back from it plays 2, and
    // from the seventh on it stays at 7.
    PlaySFX(fmt::format("click_letter_{}.wav", std::min(selectedPanLetter.size(), kHighestClick)));
    pan->textPreview->SetWord(LinkedWord());
}

void LineDrawer::Release() {
    LevelGuides::OnRelease();
    // Deselected before the verdict, as `IsSelected` would cut short the flash that a right answer
    // starts. The list itself stays filled, because the verdict effects in `Pan` walk through it.
    for (const Ref<PanLetter>& letter : selectedPanLetter) letter->IsSelected(false);
    if (selectedPanLetter.size() > 1) {
        pan->CheckWord(LinkedWord());
    } else if (selectedPanLetter.size() == 1) {
        // It looks and sounds wrong, but the board does not count it.
        LevelMaster::instance->gamePtr->answeredWrong();
        LevelGuides::OnSingleLetter();
    }
    // Emptied here so that `EndSwipe` finds no letters to deselect and leaves the running effects
    // alone.
    selectedPanLetter.clear();
    EndSwipe();
}

void LineDrawer::EndSwipe() {
    // These may be gone already when the scene is being torn down.
    for (const Ref<PanLetter>& letter : std::exchange(selectedPanLetter, {})) {
        if (letter) letter->IsSelected(false);
    }
    if (line) line->points.clear();
    // `Update` comes here on every frame without a swipe, so the preview is touched only when it
    // has a word to lose.
    if (pan && pan->textPreview && !pan->textPreview->Word.empty()) pan->textPreview->SetWord("");
}

std::string LineDrawer::LinkedWord() const {
    std::string word;
    for (const Ref<PanLetter>& letter : selectedPanLetter) word += letter->letter;
    return word;
}

void LineDrawer::DrawLine(Vec2 pointer) {
    line->color = normalColor;
    line->points.clear();
    std::ranges::transform(selectedPanLetter, std::back_inserter(line->points), PositionOf);
    // Once every letter is linked, the line ends at the last one instead of trailing to the
    // pointer.
    bool canGoOn = !selectedPanLetter.empty() && selectedPanLetter.size() < pan->panLettersList.size();
    if (canGoOn) line->points.push_back(pointer);
}

void DrawLines::Describe(Fields& fields) {
    fields("color", color);
    fields("lineWidth", lineWidth);
}

void DrawLines::Draw(const std::vector<Vec2>& screenPoints) {
    DestroyLine();
    line = SceneObject::Create("Line", Scenes::Find("LineCanvas"));
    Line& dots = line->Add<Line>();
    for (Vec2 point : screenPoints) dots.points.push_back(line->ToLocal(Screen::ScreenToWorld(point)));
    dots.color = color.WithAlpha(0.55f);
    dots.width = lineWidth;
    // Spacing and speed follow the width: 22 gives a gap of 44 and a flow of 88.
    dots.gap = 2 * lineWidth;
    dots.flowSpeed = 2 * dots.gap;
}

void DrawLines::DestroyLine() {
    Destroy(std::exchange(line, nullptr));
}

}  // namespace pemmle
