/*
 * Runs the tutorial boards of a word level, one at a time, over a shared mask. A request passes a
 * check on its type, then clears away the mask, the swipe ban and the board of the guide before
 * it, and only then builds its own board from the layout table. Ending a guide takes the same path
 * with a type that has no layout. While a board is up it raises scene objects above the mask
 * through their canvases and keeps its own parts over moving targets; closing it lowers those
 * objects again.
 */
#include "ui/guides/user_guid.h"

#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/framework_const.h"
#include "game/word/level_master.h"
#include "game/word/swipe_gate.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/novice_guide.h"

namespace pemmle {
namespace {

using GuideType = UserGuid::GuideType;

constexpr float kMaskAlpha = 0.72f;
constexpr float kMaskFadeTime = 0.25f;

// One row of the layout table. Swiping is forbidden under a board unless its row says otherwise,
// as it does where the player has to trace or find words.
struct Guide {
    GuideType type;
    const char* layout;
    bool allowsSwiping = false;
};

constexpr Guide kGuides[] = {
    {GuideType::FirstWord, "WordSliceGuide", true},
    {GuideType::SecondWord, "WordSliceGuide", true},
    {GuideType::DailyWord, "WordSliceGuide", true},
    {GuideType::DailyMore, "DailyMoreGuide", true},
    {GuideType::ShuffleAndHint, "ShuffleHintGuide"},
    {GuideType::ChallengeWord, "ChallengeGuid"},
    {GuideType::Bonus, "BonusGuide"},
    {GuideType::GuideSpecificHint, "GuideSpecificHint"},
    {GuideType::MultiHint, "MultiHintGuid"},
    {GuideType::ReduceMoves, "ReduceMovesGuide"},
    {GuideType::RemoveAds, "RemoveAdsGuide"},
    {GuideType::WeekRankGetStar, "WeekRankGetStarGuide"},
    {GuideType::DisableWordGuide, "DisableWordGuide"},
    {GuideType::BeeGuide, "BeeGuide"},
};

/// Null for a type without a board.
const Guide* FindGuide(GuideType type) {
    // The result points into the constant table, so it stays valid. `None` has no row, and the
    // null it gives is what makes `InitUserGuide` only clear up.
    auto found = std::ranges::find(kGuides, type, &Guide::type);
    return found == std::end(kGuides) ? nullptr : found;
}

}  // namespace

PEMMLE_COMPONENT(UserGuid);
PEMMLE_COMPONENT(NoviceGuide);
PEMMLE_COMPONENT(GotItButton);

// ---- UserGuid

void UserGuid::Describe(Fields& fields) {
    fields("maskImage", maskImage);
    fields("boards", boards);
}

void UserGuid::OnDestroy() {
    StaticUI::Instance().isUserGuideShowing = false;
}

// Does nothing where no level is running, so a button may call it in any scene.
void UserGuid::EndGuide() {
    if (LevelMaster::instance) LevelMaster::instance->userGuide->InitUserGuide(GuideType::None);
}

// A refusal here leaves the guide on screen untouched, unlike a guide that is not due, which still
// closes the current one. `SecondWord` may follow `FirstWord` or itself, the latter so that it can
// be opened again.
bool UserGuid::CanInitUserGuide(GuideType type) const {
    switch (type) {
        case GuideType::WeekRankGetStar: return Scenes::ActiveName() == SceneNames::kTournament;
        case GuideType::SecondWord: return guideTypeStatus == GuideType::FirstWord || guideTypeStatus == type;
        case GuideType::FirstWord:
            return DataManager::LevelData().CurrentAbsLevel() == 1 && !DataManager::GuideData().FirstLevel();
        default: return true;
    }
}

void UserGuid::InitUserGuide(GuideType type) {
    if (!CanInitUserGuide(type)) return;
    BaseGame& game = *LevelMaster::instance->gamePtr;
    // A guide that comes due after the last word would lie over the win.
    const bool isDue = !game.isLevelFinish && (type != GuideType::DailyMore || guideTypeStatus == GuideType::DailyWord);
    const Guide* guide = isDue ? FindGuide(type) : nullptr;

    // Swiping resumes first, because a board may start a hint as it closes.
    StaticUI::Instance().isUserGuideShowing = guide != nullptr;
    // When one guide follows another the mask is already up, and this call leaves it alone instead
    // of fading it in anew.
    SetMaskState(guide != nullptr);
    ResumeSwiping(game);
    CloseBoard();
    if (!guide) return;

    // Set only when a board opens, so it outlives the guide's end: after `FirstWord` and then
    // `None` it still reads `FirstWord`, which lets `SecondWord` in.
    guideTypeStatus = type;
    if (!guide->allowsSwiping) ForbidSwiping(game);
    // Built after the old board has closed, so that board's lowering cannot undo what this one
    // lifts in `InitGuide`.
    board = ResMgr::Instantiate(guide->layout, boards)->Get<NoviceGuide>();
    board->InitGuide(game);
}

void UserGuid::CloseBoard() {
    // The field is emptied before the board closes, so a call that comes back here from
    // `CloseBaseBoard` finds nothing to close twice.
    Ref<NoviceGuide> closing = std::exchange(board, nullptr);
    if (!closing) return;
    closing->CloseBaseBoard();
    Destroy(closing->Object());
}

void UserGuid::SetMaskState(bool enable) {
    if (enable == IsMaskShowing()) return;
    maskImage->SetEnabled(enable);
    maskImage->SetAlpha(0);
    // Stops a fade still under way, which would otherwise go on changing the alpha just reset.
    Tween::KillAll(maskImage);
    if (enable) Tween::Fade(maskImage, kMaskAlpha, kMaskFadeTime);
}

bool UserGuid::IsMaskShowing() const {
    return maskImage->Enabled();
}

// ---- Boards

void NoviceGuide::CloseBaseBoard() {
    // Taking the list out leaves it empty, so a second call lowers nothing.
    for (const Ref<SceneObject>& object : std::exchange(lifted, {})) Sorting::Lower(object);
}

void NoviceGuide::Lift(SceneObject& object, Sorting::Level level) {
    Sorting::Lift(object, level);
    lifted.emplace_back(object);
}

void NoviceGuide::Follow(Ref<SceneObject> part, Ref<SceneObject> target) {
    followers.emplace_back(part, target);
}

void NoviceGuide::LateUpdate() {
    for (const auto& [part, target] : followers) {
        // A target that is gone leaves its part where it last stood.
        if (target) part->SetWorldPosition(target->WorldPosition());
    }
}

void GotItButton::OnCreate() {
    Object().Get<Button>()->onClick.Add({this, &GotItButton::OnButtonClick});
}

void GotItButton::OnButtonClick() {
    PlaySFX("btn_normal.wav");
    UserGuid::EndGuide();
}

// ---- Sorting

void Sorting::SetUpLayers() {
    Canvas::SetSortingLayers({"Default", "MyLineRenderer", "UI", "Normal", "UI2"});
}

// Reuses the canvas of an earlier lift, since `Lower` only switches the override off and leaves
// the canvas on the object.
void Sorting::Lift(SceneObject& object, Level level) {
    Canvas& canvas = object.GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingLayer = level.layer;
    canvas.sortingOrder = level.order;
}

void Sorting::Lower(Ref<SceneObject> object) {
    if (Ref<Canvas> canvas = object ? object->Get<Canvas>() : nullptr) canvas->overrideSorting = false;
}

}  // namespace pemmle
