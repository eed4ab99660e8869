#include "ui/guides/user_guide.h"

#include <algorithm>
#include <span>

#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/framework_const.h"
#include "framework/runtime/timer.h"
#include "game/word/level_guides.h"
#include "game/word/level_master.h"
#include "game/word/swipe_gate.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/novice_guide.h"
#include "ui/widgets/keep_in_sight.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using GuideType = UserGuide::GuideType;

constexpr float kMaskAlpha = 0.72f;
constexpr float kMaskFadeTime = 0.25f;

using Switch = UserGuide::Switch;

struct Guide {
    GuideType type;
    const char* layout;
    UserGuide::Effect effect{Switch::On, Switch::Off};
};

/// The swipe tutorials are there to be swiped through.
constexpr UserGuide::Effect kSwipeAlong{Switch::On, Switch::On};

constexpr Guide kGuides[] = {
    {GuideType::FirstWord, "WordSliceGuide", kSwipeAlong},
    {GuideType::SecondWord, "WordSliceGuide", kSwipeAlong},
    {GuideType::DailyWord, "WordSliceGuide", kSwipeAlong},
    {GuideType::DailyMore, "DailyMoreGuide", kSwipeAlong},
    {GuideType::ShuffleAndHint, "ShuffleHintGuide"},
    {GuideType::ChallengeWord, "ChallengeGuid"},
    {GuideType::Bonus, "BonusGuide"},
    {GuideType::GuideSpecificHint, "GuideSpecificHint"},
    // It follows its window, and the hint that it hands over decides on the rest.
    {GuideType::MultiHint, "MultiHintGuid", {Switch::Leave, Switch::Leave}},
    {GuideType::ReduceMoves, "ReduceMovesGuide"},
    {GuideType::RemoveAds, "RemoveAdsGuide"},
    {GuideType::WeekRankGetStar, "WeekRankGetStarGuide"},
    {GuideType::DisableWordGuide, "DisableWordGuide"},
    {GuideType::BeeGuide, "BeeGuide"},
};

/// Null for a type without a board.
const Guide* FindGuide(GuideType type) {
    auto found = std::ranges::find(kGuides, type, &Guide::type);
    return found == std::end(kGuides) ? nullptr : found;
}

}  // namespace

PEMMLE_COMPONENT_NAMED(UserGuide, "UserGuid");
PEMMLE_COMPONENT(NoviceGuide);
PEMMLE_COMPONENT(GotItButton);

// ---- UserGuide

void UserGuide::Describe(Fields& fields) {
    fields("maskImage", maskImage);
    fields("boards", boards);
}

void UserGuide::OnDestroy() {
    StaticUI::Instance().isUserGuideShowing = false;
}

void UserGuide::EndGuide() {
    if (LevelMaster::instance) LevelMaster::instance->userGuide->InitUserGuide(GuideType::None);
}

bool UserGuide::IsShowingBoard() {
    return LevelMaster::instance && LevelMaster::instance->userGuide && LevelMaster::instance->userGuide->board;
}

UserGuide::Effect UserGuide::EffectOf(GuideType type, GuideType status) {
    if (const Guide* guide = FindGuide(type)) return guide->effect;
    // After the moves' tutorial, the level says when swiping goes on.
    if (type == GuideType::None) return {Switch::Off, status == GuideType::ReduceMoves ? Switch::Leave : Switch::On};
    return {Switch::Off, Switch::Leave};
}

bool UserGuide::CanInitUserGuide(GuideType type) const {
    switch (type) {
        case GuideType::WeekRankGetStar: return Scenes::ActiveName() == SceneNames::kTournament;
        case GuideType::SecondWord: return guideTypeStatus == GuideType::FirstWord || guideTypeStatus == type;
        case GuideType::FirstWord:
            return DataManager::LevelData().CurrentAbsLevel() == 1 && !DataManager::GuideData().FirstLevel();
        default: return true;
    }
}

bool UserGuide::HasGuideToCome() {
    return LevelMaster::instance && LevelMaster::instance->userGuide &&
           !LevelMaster::instance->userGuide->waiting.empty();
}

/// The swipe tutorials go from one word to the next, and come back after a miss.
constexpr GuideType kWordGuides[] = {GuideType::FirstWord, GuideType::SecondWord};
constexpr GuideType kDailyGuides[] = {GuideType::DailyWord, GuideType::DailyMore};

bool UserGuide::GoesOn(GuideType type) const {
    auto within = [&](std::span<const GuideType> family) {
        return std::ranges::count(family, type) > 0 && std::ranges::count(family, guideTypeStatus) > 0;
    };
    return type == guideTypeStatus || within(kWordGuides) || within(kDailyGuides);
}

bool UserGuide::MustWait(GuideType type) const {
    if (type == GuideType::None || !FindGuide(type) || GoesOn(type)) return false;
    if (board) return true;
    // The rocket's board follows its own window, which is closing as it starts.
    if (type == GuideType::MultiHint) return false;
    const bool teachesToSwipe = std::ranges::count(kWordGuides, type) > 0 || std::ranges::count(kDailyGuides, type) > 0;
    return UIManager::IsShowingTutorial() || (!teachesToSwipe && LevelGuides::IsTeachingASwipe());
}

void UserGuide::InitUserGuide(GuideType type, Answered answered) {
    if (!CanInitUserGuide(type)) return;
    if (MustWait(type)) {
        if (!std::ranges::count(waiting, type, &Turn::type)) waiting.push_back({type, answered});
        return;
    }
    BaseGame& game = *LevelMaster::instance->gamePtr;
    if (type == GuideType::None && board) {
        if (Answered done = std::exchange(boardAnswered, nullptr)) done();
        // The next takes the place of the one answered, under the same mask.
        if (!game.isLevelFinish && !waiting.empty() && !IsBusy()) {
            std::tie(type, answered) = std::pair(waiting.front().type, waiting.front().answered);
            waiting.erase(waiting.begin());
        }
    }
    if (game.isLevelFinish) waiting.clear();
    // A guide that comes due after the last word would lie over the win, and so it only ends the one on show.
    const bool isDue = !game.isLevelFinish && (type != GuideType::DailyMore || guideTypeStatus == GuideType::DailyWord);
    const Guide* guide = isDue ? FindGuide(type) : nullptr;
    const Effect effect = EffectOf(guide ? type : GuideType::None, guideTypeStatus);

    // Swiping resumes first, because a board may start a hint as it closes.
    if (effect.mask != Switch::Leave) SetMaskState(effect.mask == Switch::On);
    StaticUI::Instance().isUserGuideShowing = IsMaskShowing();
    if (effect.swiping == Switch::On) ResumeSwiping(game);
    CloseBoard();
    if (!guide) return;

    guideTypeStatus = type;
    boardAnswered = answered;
    if (effect.swiping == Switch::Off) ForbidSwiping(game);
    board = ResMgr::Instantiate(guide->layout, boards)->Get<NoviceGuide>();
    board->InitGuide(game);
}

/// A tutorial's window is up, or a swipe tutorial has stepped aside while its player tries.
bool UserGuide::IsBusy() {
    return UIManager::IsShowingTutorial() || LevelGuides::IsTeachingASwipe();
}

void UserGuide::Update() {
    if (waiting.empty() || board || IsBusy()) return;
    const Turn next = waiting.front();
    waiting.erase(waiting.begin());
    InitUserGuide(next.type, next.answered);
}

double UserGuide::StillFor() const {
    return waiting.empty() || board || IsBusy() ? kStillForever : 0;
}

void UserGuide::CloseBoard() {
    Ref<NoviceGuide> closing = std::exchange(board, nullptr);
    if (!closing) return;
    closing->CloseBaseBoard();
    Timer::Schedule(closing.Get(), closing->HidingTime(), [closing] { Destroy(closing->Object()); });
}

void UserGuide::SetMaskState(bool enable) {
    if (enable == maskShown) return;
    maskShown = enable;
    Tween::KillAll(maskImage);
    // A mask on its way out already lets taps through.
    maskImage->raycastTarget = enable;
    if (!enable) {
        Tween::Fade(maskImage, 0, kMaskFadeTime).OnComplete({this, [this] { maskImage->SetEnabled(false); }});
        return;
    }
    maskImage->SetEnabled(true);
    maskImage->SetAlpha(0);
    Tween::Fade(maskImage, kMaskAlpha, kMaskFadeTime);
}

bool UserGuide::IsMaskShowing() const {
    return maskShown;
}

// ---- Boards

void NoviceGuide::CloseBaseBoard() {
    for (const Ref<SceneObject>& object : std::exchange(lifted, {})) Sorting::Lower(object);
    Object().GetOrAdd<CanvasGroup>().blocksRaycasts = false;
    if (Ref<Animator> animator = BaseBoardAni()) animator->SetTrigger(kHidingAnimation);
}

float NoviceGuide::HidingTime() const {
    Ref<Animator> animator = BaseBoardAni();
    return animator && animator->HasClip(kHidingAnimation) ? animator->ClipLength(kHidingAnimation) : 0;
}

Ref<Animator> NoviceGuide::BaseBoardAni() const {
    return Object().Get<Animator>();
}

void NoviceGuide::HidePanel(Ref<SceneObject> panel) {
    if (!panel || !panel->ActiveSelf()) return;
    Ref<Animator> animator = panel->Get<Animator>();
    if (!animator || !animator->HasClip(kHidingAnimation)) return panel->SetActive(false);
    animator->SetTrigger(kHidingAnimation);
    Timer::Schedule(this, animator->ClipLength(kHidingAnimation), [panel] {
        if (panel) panel->SetActive(false);
    });
}

void NoviceGuide::Lift(SceneObject& object, Sorting::Level level) {
    Sorting::Lift(object, level);
    lifted.emplace_back(object);
}

void NoviceGuide::Follow(Ref<SceneObject> part, Ref<SceneObject> target) {
    followers.emplace_back(part, target);
}

void NoviceGuide::PointAt(std::vector<Ref<SceneObject>> targets) {
    for (const Ref<KeepsClear>& bubble : Object().GetAllInChildren<KeepsClear>(Include::Inactive)) {
        bubble->PointAt(targets);
    }
}

void NoviceGuide::LateUpdate() {
    for (const auto& [part, target] : followers) {
        if (target) part->SetWorldPosition(target->WorldPosition());
    }
}

// A target moves in frames that something else asks for, and is followed in the same frame's late update; a board
// that stands still asks for none.
double NoviceGuide::StillFor() const {
    constexpr float kAtTarget = 1e-4f;  // world units, far below a pixel; setting a world position rounds a little
    for (const auto& [part, target] : followers) {
        if (part && target && Distance(part->WorldPosition(), target->WorldPosition()) > kAtTarget) return 0;
    }
    return kStillForever;
}

void GotItButton::OnCreate() {
    Object().Get<Button>()->onClick.Add({this, &GotItButton::OnButtonClick});
}

void GotItButton::OnButtonClick() {
    PlaySFX("btn_normal.wav");
    UserGuide::EndGuide();
}

// ---- Sorting

void Sorting::SetUpLayers() {
    Canvas::SetSortingLayers({"Default", "MyLineRenderer", "UI", "Normal", "UI2"});
}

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
