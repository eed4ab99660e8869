/*
 * Decides at each moment of play which tutorial is due, and stores the marks that keep it from
 * coming back. OnLettersShown starts at most one from a fixed order of precedence, while the other
 * handlers put the swiping tutorials away and bring them back as the player tries. When a mark is
 * set differs: tutorials that explain are marked when answered, the multi hint as its window is
 * opened, and the specific hint when its free letter is taken. The marks live in the DataManager
 * models, so nothing is remembered here between calls. Starting a tutorial goes through
 * LevelMaster::instance, which must be set by then.
 */
#include "game/word/level_guides.h"

#include "analytics/tracking/prop_statistics_data.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/core/deferred.h"
#include "engine/scene/scenes.h"
#include "events/tournament/weekend_rank_data.h"
#include "framework/engine/framework_const.h"
#include "game/word/base_game.h"
#include "game/word/extra_word_component.h"
#include "game/word/level_master.h"
#include "game/word/line_drawer.h"
#include "game/word/pan.h"
#include "game/word/skill_data.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/tutorials.h"
#include "ui/guides/user_guide.h"
#include "ui/windows/ui_keys.h"
#include "ui/windows/ui_manager.h"

namespace pemmle::LevelGuides {
namespace {

using GuideType = UserGuide::GuideType;

constexpr int kShuffleAndHintLevel = 3;
// The same number as kLevelOfAllHints, from which the specific hint's button is shown. At a lower
// level the tutorial would point at a hidden button.
constexpr int kSpecificHintLevel = 4;
constexpr int kRemoveAdsLevel = 10;
constexpr int kMultiHintLevel = 50;
constexpr int kMultiHintGift = 2;
constexpr float kCoinWordWait = 1.5f;
constexpr float kShortWordsWait = 1;

// Without `answered`, the tutorial leaves no mark by being answered; its end is settled elsewhere,
// by a won level, a found word or a free try taken.
void Start(GuideType type, UserGuide::Answered answered = nullptr) {
    LevelMaster::instance->userGuide->InitUserGuide(type, answered);
}

/// True the first time only.
template <class Flag>
bool FirstTime(Flag& seen) {
    // The mark is set as it is asked for, so call this only once everything else has been found to
    // allow the act.
    if (seen()) return false;
    seen = true;
    return true;
}

// The daily scene is ruled out whatever the level number says, so a level numbered 1 does not
// bring up the first level's tutorials there.
bool IsFirstLevel() {
    return Scenes::ActiveName() != SceneNames::kDaily && DataManager::LevelData().CurrentAbsLevel() == 1;
}

bool IsDailyGuideUpTo(int step) {
    // True for the given step and for every earlier one, so it asks whether the daily guide has
    // not yet gone past that step.
    return Scenes::ActiveName() == SceneNames::kDaily && DataManager::GuideData().newDailyGuideStep() <= step;
}

/// The rocket's window leads into its tutorial, which uses one of the two it gives. They are stored with the mark that
/// the window was seen, so that a close while it is up neither loses them nor brings it back. The window opens by
/// itself once the letters are in, and that is the act that pays.
void IntroduceMultiHint() {
    const Deferred::Act act("MultiHintGift");
    SkillData& skills = DataManager::SkillData();
    skills.UnlockMultiHint();
    skills.AddMultiHintCount(kMultiHintGift);
    DataManager::PropStatisticsData().AddReward(RewardLocation::GuidReward, {.hint3 = 1});
    UIManager::OpenUIAsync(UIKeys::MultiHintGuideDialog, {.tutorial = true});
}

// The marks of the tutorials that explain, set as their player answers them.
void SawShuffleAndHint() {
    DataManager::GuideData().ShuffleAndHint = true;
}
void SawRemoveAds() {
    DataManager::GuideData().RemoveAds = true;
}
void SawCollectStars() {
    DataManager::WeekendRankData().CollectStarGuideShown = true;
}
void SawCoinWord() {
    DataManager::GuideData().ChallengeWord = true;
}
void SawShortWords() {
    DataManager::PlayerData().ShowedExtrawordDisableGuide = true;
}

void TeachShortWords() {
    Start(GuideType::DisableWordGuide, &SawShortWords);
}

void TeachCoinWord() {
    Start(GuideType::ChallengeWord, &SawCoinWord);
}

}  // namespace

bool LettersToCome() {
    // With no play scene, no board, a finished level or no pan there is nothing to wait for, and
    // the answer is false.
    if (!LevelMaster::instance || !LevelMaster::instance->gamePtr) return false;
    const BaseGame& game = *LevelMaster::instance->gamePtr;
    return !game.isLevelFinish && game.pan && !game.pan->LettersShown();
}

bool IsTeachingToSwipe() {
    return IsFirstLevel() && !DataManager::GuideData().FirstLevel();
}

bool IsTeachingASwipe() {
    if (!LevelMaster::instance || !LevelMaster::instance->gamePtr || LevelMaster::instance->gamePtr->isLevelFinish) {
        return false;
    }
    return IsTeachingToSwipe() || IsDailyGuideUpTo(Const::DailyGuideStep2);
}

void OnLettersShown(Component& host) {
    if (Scenes::ActiveName() == SceneNames::kDaily) return;
    GuideData& seen = DataManager::GuideData();
    SkillData& skills = DataManager::SkillData();
    WeekendRankData& tournament = DataManager::WeekendRankData();
    int level = DataManager::LevelData().CurrentAbsLevel();
    bool collectsStars = tournament.IsDuringRank() && Scenes::ActiveName() == SceneNames::kTournament;
    // Both halves are needed: at unlock level 49 the hint is not earned yet, and from 50 on it
    // counts only while it is still locked.
    bool earnedMultiHint =
        DataManager::LevelData().CurrentAbsUnlockLevel() >= kMultiHintLevel && !skills.MultiHintUnlock();

    // The order is the precedence, and one call starts one tutorial at most. One that loses keeps
    // its mark unset and stays due: at level 10 in a running tournament with neither seen, the
    // RemoveAds guide starts and the one about stars waits for a later call.
    if (level == kShuffleAndHintLevel && !seen.ShuffleAndHint()) {
        Start(GuideType::ShuffleAndHint, &SawShuffleAndHint);
    } else if (level == kRemoveAdsLevel && !seen.RemoveAds()) {
        Start(GuideType::RemoveAds, &SawRemoveAds);
    } else if (level == kSpecificHintLevel && !seen.SpecificHint()) {
        Start(GuideType::GuideSpecificHint);  // seen once its free try is taken
    } else if (IsTeachingToSwipe()) {
        Start(GuideType::FirstWord);
    } else if (collectsStars && !tournament.CollectStarGuideShown()) {
        Start(GuideType::WeekRankGetStar, &SawCollectStars);
    } else if (earnedMultiHint && FirstTime(seen.MultiHint)) {
        // FirstTime stands after earnedMultiHint in the condition because asking it sets the mark.
        // The other way round, the mark would be used up before the hint was earned, and this
        // window would not open.
        IntroduceMultiHint();
    } else if (LevelMaster::instance->gamePtr->extraWords->ShowDisableWordGuide() &&
               !DataManager::PlayerData().ShowedExtrawordDisableGuide()) {
        Tutorials::StartAfter(host, kShortWordsWait, &TeachShortWords);
    }
}

void OnCoinWord(Component& host) {
    // The mark is set when the player answers, not when the wait begins, so a tutorial that never
    // got to show remains due.
    if (DataManager::GuideData().ChallengeWord()) return;
    Tutorials::StartAfter(host, kCoinWordWait, &TeachCoinWord);
}

void OnFreeTryTaken() {
    // This test is what limits the gift: another free try finds the mark set and adds nothing.
    if (!FirstTime(DataManager::GuideData().SpecificHint)) return;
    DataManager::SkillData().AddSpecificHintCount(1);
    DataManager::PropStatisticsData().AddReward(RewardLocation::GuidReward, {.hint2 = 1});
}

void OnLetterHeld() {
    // Starting the type None takes the current tutorial off the screen without setting a mark, so
    // it can return.
    if (IsTeachingToSwipe() || IsDailyGuideUpTo(Const::DailyGuideStep3)) Start(GuideType::None);
}

void OnRelease() {
    const UserGuide& guide = *LevelMaster::instance->userGuide;
    Ref<DrawLines> trace = guide.Object().Get<DrawLines>();
    // The guide's object need not carry a DrawLines, and a line drawn while the mask is showing is
    // left alone.
    if (trace && !guide.IsMaskShowing()) trace->DestroyLine();
}

void OnSingleLetter() {
    // At most one of the two starts, since the first needs a scene other than the daily one and
    // the second needs the daily one.
    RepeatFirstWord();
    if (IsDailyGuideUpTo(Const::DailyGuideStep2)) Start(GuideType::DailyWord);
}

void RepeatFirstWord() {
    if (IsTeachingToSwipe()) Start(GuideType::FirstWord);
}

void OnWordFound() {
    if (IsFirstLevel()) Start(GuideType::SecondWord);
}

}  // namespace pemmle::LevelGuides
