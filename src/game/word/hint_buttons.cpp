// The three hint buttons, and the bar that holds them.
#include "analytics/datasdk/operation_point.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/draw/image.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/input/key_event_manager.h"
#include "game/word/cell.h"
#include "game/word/hint_shade.h"
#include "game/word/level_guides.h"
#include "game/word/level_master.h"
#include "game/word/multi_hint.h"
#include "game/word/normal_hint.h"
#include "game/word/skill_data.h"
#include "game/word/skill_manager.h"
#include "game/word/specific_hint.h"
#include "game/word/swipe_gate.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/guides/user_guide.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

// InitStatus compares with "at least", so the specific and multi hint buttons are hidden at unlock
// level 3 and shown from 4 on.
constexpr int kLevelOfAllHints = 4;

// StartChoosing and StopChoosing must pass the same key to LevelMaster, which finds the button's
// former parent by it.
constexpr char kSpecificHintKey[] = "SpecificHint";
constexpr float kChoosingShade = 0.588f;
constexpr float kChoosingFadeIn = 0.3f;
constexpr float kChoosingFadeOut = 0.8f;

constexpr float kMultiHintShade = 0.35f;
constexpr float kMultiHintFade = 0.4f;
constexpr float kMultiHintLeadIn = 0.1f;
constexpr float kMultiHintWordGap = 0.05f;
constexpr float kMultiHintLinger = 1.5f;

}  // namespace

PEMMLE_COMPONENT(NormalHint);
PEMMLE_COMPONENT(SpecificHint);
PEMMLE_COMPONENT(MultiHint);
PEMMLE_COMPONENT(SkillManager);

// ---- NormalHint

NormalHint::NormalHint() : HintBase(PropType::normalHint) {}

void NormalHint::Describe(Fields& fields) {
    HintBase::Describe(fields);
    fields.Handler("HintClick", this, &NormalHint::HintClick);
}

void NormalHint::OnCreate() {
    EventDispatcher::AddEventListener(GlobalEvents::AutoUseRewardNormalHint, {this, &NormalHint::UseRewardedHint});
}

// Nothing is taken when the player cannot pay. The click then leads to the shop, and its sound is
// left out if the shop was open already.
void NormalHint::HintClick() {
    if (!IsLevelInPlay()) return;
    if (!CanAfford()) {
        if (OpenShop()) PlaySFX("btn_normal.wav");
        return;
    }
    // Payment comes first and the reveal second. The completeness is read only after the reveal,
    // so the report describes the board with the new letter on it, not the board at the click.
    baseGame->TakeMove([this] {
        HintReport report = Pay();
        RevealNextLetter();
        report.completeness = baseGame->GetCompleteness();
        ReportDataManager::PlaySceneHintButtonClick(report);
        PlayerInfoUtils::SetUsehint_All(PlayerInfoUtils::usehint_All() + 1);
        OperationPoint::UseHint1();
    });
}

// Answers the AutoUseRewardNormalHint event. It shares the reveal with HintClick but skips Pay, so
// neither the free count nor the coins change, and only the free use is reported.
void NormalHint::UseRewardedHint() {
    if (!IsLevelInPlay()) return;
    baseGame->TakeMove([this] {
        RevealNextLetter();
        ReportFreeUse();
    });
}

// When the board names no cell, this ends without a sound and without telling the game of a find.
void NormalHint::RevealNextLetter() {
    std::optional<int> index = baseGame->board.NormalHintCell();
    if (!index) return;
    Ref<Cell> cell = baseGame->allCells[*index];
    cell->ShowHint(Object(), HintType::NormalHint);
    baseGame->NewFindCellOperation(cell);
    PlaySFX("usehint.wav");
}

// ---- SpecificHint

SpecificHint::SpecificHint() : HintBase(PropType::specificHint) {}

void SpecificHint::Describe(Fields& fields) {
    HintBase::Describe(fields);
    fields("iconNormal", iconNormal);
    fields("iconClose", iconClose);
    fields("chooseALetter", chooseALetter);
    fields("shade", shade);
    fields.Handler("SpecificHintClick", this, &SpecificHint::SpecificHintClick);
}

void SpecificHint::OnCreate() {
    KeyEventManager::AddBackPressListener(KeyEventManager::Priority::higher, {this, &SpecificHint::OnBackPressed});
    shade->onTap.Add({this, &SpecificHint::NoButtonClick});
}

// The flag belongs to a shared object and not to this button, so a button destroyed in the middle
// of a choice has to clear it. Otherwise it would go on saying that a choice is on show.
void SpecificHint::OnDestroy() {
    StaticUI::Instance().isSpecialHintShowing = false;
}

void SpecificHint::SpecificHintClick() {
    // A second click closes the choice. This is tested before IsLevelInPlay, so the player can
    // leave the choice even when the level is no longer in play.
    if (isActive) return StopChoosing();
    if (!IsLevelInPlay()) return;
    // Starting to choose costs nothing; the hint is paid for in SpecificHintSelect. A free try
    // skips the test of the purse altogether.
    if (freeTime || CanAfford()) {
        StartChoosing();
    } else if (!OpenShop()) {
        return;
    }
    PlaySFX("specific_hint.ogg");
    ReportDataManager::GamePlayBtnHintSpecific(baseGame->GetCompleteness(), DataManager::PlayerData().WordWrongTimes);
}

void SpecificHint::SpecificHintSelect(Ref<Cell> cell) {
    // Only a choice in progress may spend a hint, so a cell that arrives here after the choice has
    // ended is ignored.
    if (!isActive) return;
    // A sale can end while the player is choosing.
    if (!freeTime && !CanAfford()) {
        StopChoosing();
        OpenShop();
        return;
    }
    OperationPoint::UseHint2();
    PlaySFX("btn_normal.wav");
    // freeTime has to be read here and on the next line, because StopChoosing clears it. When it
    // is true, Pay takes neither a hint nor coins.
    const HintReport report = Pay(freeTime);
    if (freeTime) LevelGuides::OnFreeTryTaken();
    ReportDataManager::GamePlayBtnHintConfirm(report);
    ReportDataManager::GamePlayBtnHint2Success(report);
    PlaySFX("usehint.wav");

    // The choice ends before the letter is shown: the cells leave their special status and swiping
    // resumes first, so the reveal and the find run on a board in its ordinary state.
    StopChoosing();
    cell->ShowHint(Object(), HintType::SpecificHint);
    baseGame->NewFindCellOperation(cell);
    PlaySFX("specific_hint_click.wav");
}

// A tap beside the cells cancels a paid choice. During a free try it only makes a sound, so the
// tutorial cannot be dismissed by missing a letter.
void SpecificHint::NoButtonClick() {
    if (!isActive) return;
    PlaySFX("btn_normal.wav");
    if (!freeTime) StopChoosing();
}

// Answers true only when the press has ended a choice. While a tutorial is showing the choice
// stays open and the answer is false.
bool SpecificHint::OnBackPressed() {
    if (!isActive || StaticUI::Instance().isUserGuideShowing) return false;
    StopChoosing();
    return true;
}

void SpecificHint::StartChoosing() {
    SetChoosing(true);
    ForbidSwiping(*baseGame);
    shade->Show(kChoosingShade, kChoosingFadeIn);
    LevelMaster::instance->JoinPriorUIGroup(Object(), kSpecificHintKey);
    // The list is kept so that StopChoosing goes back to the cells of this choice, whatever
    // allCells holds by then. Only the hidden cells enter the status, but all of them are told to
    // leave it.
    cellsHad = baseGame->allCells;
    for (const Ref<Cell>& cell : baseGame->GetHiddenCells()) cell->EnterSpecificStatus();
}

// Undoes StartChoosing for every way out: a letter chosen, a second click, a tap on the shade, the
// back key, or a price that can no longer be paid.
void SpecificHint::StopChoosing() {
    SetChoosing(false);
    shade->Hide(kChoosingFadeOut);
    LevelMaster::instance->ResetToOriginParent(Object(), kSpecificHintKey);
    for (const Ref<Cell>& cell : std::exchange(cellsHad, {})) cell->ExitSpecificHintStatus();
    // The flag is cleared before the guide ends, so one free try ends its guide once and the next
    // choice has to be paid for. Leaving without a letter also comes through here, but
    // OnFreeTryTaken is then not called.
    if (std::exchange(freeTime, false)) UserGuide::EndGuide();
    ResumeSwiping(*baseGame);
}

// The mode is held in isActive and in the shared flag, which must change together. Both are set
// before CheckRemainCount, so that the refresh meets the new state.
void SpecificHint::SetChoosing(bool choosing) {
    isActive = choosing;
    StaticUI::Instance().isSpecialHintShowing = choosing;
    iconNormal->SetActive(!choosing);
    iconClose->SetActive(choosing);
    chooseALetter->SetActive(choosing);
    CheckRemainCount();
}

// ---- MultiHint

MultiHint::MultiHint() : HintBase(PropType::multiHint) {}

void MultiHint::Describe(Fields& fields) {
    HintBase::Describe(fields);
    fields("hintImage", hintImage);
    fields("unlockImage", unlockImage);
    fields("unlockColor", unlockColor);
    fields("shade", shade);
    fields.Handler("MultiHintClick", this, &MultiHint::MultiHintClick);
}

// A locked button opens a dialog instead of revealing letters, so it has no count or price to
// show.
bool MultiHint::ShowsCost() const {
    return DataManager::SkillData().MultiHintUnlock();
}

// The locked look is worked out anew at each refresh, so an unlock becomes visible with the next
// call and needs no signal of its own.
void MultiHint::CheckRemainCount() {
    HintBase::CheckRemainCount();
    const bool locked = !DataManager::SkillData().MultiHintUnlock();
    unlockImage->SetActive(locked);
    hintImage->grey = locked;
    hintImage->color = locked ? unlockColor : Colors::kWhite;
}

void MultiHint::MultiHintClick() {
    // The running routine blocks another click, so the player cannot pay again while the letters
    // of the last hint are still arriving.
    if (!IsLevelInPlay() || revealing.IsRunning()) return;
    if (!DataManager::SkillData().MultiHintUnlock()) {
        return UIManager::OpenUIAsync(UIKeys::MultiHintGuideDialog, {.args = {DialogData{.para = kLockedClick}}});
    }
    PlaySFX("mult_hint.wav");
    if (!CanAfford()) {
        OpenShop();
        return;
    }
    baseGame->TakeMove([this] {
        OperationPoint::UseHint3();
        const HintReport report = Pay();
        tempCellList.clear();
        // The letters are the player's in the frame that the hint is paid for: the game takes them now, with their
        // coins and the words they complete, and the routine below only shows them arriving.
        const MultiHintPick pick = baseGame->board.MultiHintCells();
        CellList perWord;
        CellList revealed;
        // A negative index marks an entry without a letter. It stays in perWord as null to hold
        // its place in the rhythm, but is left out of revealed. Picks of 3, -1 and 7 give three
        // places and two cells.
        for (int index : pick.perWord) {
            perWord.push_back(index < 0 ? nullptr : baseGame->allCells[index]);
            if (index >= 0) revealed.push_back(baseGame->allCells[index]);
        }
        const CellList topUp = baseGame->CellsOf(pick.topUp);
        std::ranges::copy(topUp, std::back_inserter(revealed));
        if (!revealed.empty()) {
            // This is the routine's wait before the top-up letters: with four entries, 0.1 + 4 *
            // 0.05 = 0.3 seconds. It applies to this one find and is set back to 0 straight after,
            // so that later finds are not delayed.
            baseGame->revealLag = kMultiHintLeadIn + kMultiHintWordGap * static_cast<float>(perWord.size());
            baseGame->NewFindCellOperation(revealed);
            baseGame->revealLag = 0;
        }
        // The game owns the routine, because a tutorial may hide this button meanwhile.
        revealing = baseGame->StartRoutine(RevealLetters(perWord, topUp));
        ReportDataManager::GamePlayBtnHintMulti(report, static_cast<int>(tempCellList.size()), Price());
    });
}

/// One letter of each word in turn, then the rest at once; the board holds them all already.
Routine MultiHint::RevealLetters(CellList perWord, CellList topUp) {
    // Swiping stays forbidden through every wait below and is given back by the last line, so an
    // early return added between them would leave the board locked.
    ForbidSwiping(*baseGame);
    shade->Show(kMultiHintShade, kMultiHintFade);
    Ref<SceneObject> effect = ObjectPool::instance->MultiHintEffectPool.Allocate();
    effect->SetParent(LevelMaster::instance->PriorUIGroup);
    effect->SetWorldPosition(baseGame->Object().WorldRect().Center());
    effect->SetActive(true);

    co_await Seconds(kMultiHintLeadIn);
    for (const Ref<Cell>& cell : perWord) {
        if (cell) Reveal(cell);
        // The wait also follows an empty entry, which keeps the routine in step with the lag
        // worked out in MultiHintClick.
        co_await Seconds(kMultiHintWordGap);
    }
    for (const Ref<Cell>& cell : topUp) Reveal(cell);

    co_await Seconds(kMultiHintLinger);
    shade->Hide(kMultiHintFade);
    ObjectPool::instance->MultiHintEffectPool.Recycle(effect);
    ResumeSwiping(*baseGame);
}

void MultiHint::Reveal(Ref<Cell> cell) {
    cell->ShowHint(Object(), HintType::MultiHint);
    tempCellList.push_back(cell);
}

// ---- SkillManager

void SkillManager::Describe(Fields& fields) {
    fields("normalHint", normalHint);
    fields("specificHint", specificHint);
    fields("multiHint", multiHint);
    fields("shuffle", shuffle);
    fields("BackSkill", BackSkill);
}

void SkillManager::OnCreate() {
    // CheckRemainCount is virtual, so the multi hint's entry runs its override and refreshes the
    // lock along with the price. AddMultiHintCount is not in the table because its handler must
    // also bring the button into view.
    const std::pair<NamedEvent<>, HintBase*> refreshes[] = {
        {GlobalEvents::AddNormalHintCount, normalHint.Get()},
        {GlobalEvents::AddHintHalfTime, normalHint.Get()},
        {GlobalEvents::AddSpecificHintCount, specificHint.Get()},
        {GlobalEvents::AddSpecificHintHalfTime, specificHint.Get()},
        {GlobalEvents::AddMultiHintHalfTime, multiHint.Get()},
    };
    for (const auto& [event, button] : refreshes) {
        EventDispatcher::AddEventListener(event, {button, &HintBase::CheckRemainCount});
    }
    EventDispatcher::AddEventListener(GlobalEvents::AddMultiHintCount, {this, &SkillManager::OnMultiHintsAdded});
    EventDispatcher::AddEventListener(GlobalEvents::ShowSkills, {this, &SkillManager::ShowSkills});
}

void SkillManager::InitStatus(Ref<BaseGame> game) {
    // Every button gets its game, the hidden ones too, so one that is switched on later in the
    // level is ready for use.
    normalHint->InitStatus(game);
    specificHint->InitStatus(game);
    multiHint->InitStatus(game);

    const bool hasAllHints = DataManager::LevelData().CurrentAbsUnlockLevel() >= kLevelOfAllHints;
    specificHint->Object().SetActive(hasAllHints);
    multiHint->Object().SetActive(hasAllHints);
}

void SkillManager::ShowSkills(bool shown) {
    for (const Ref<SceneObject>& part : BackSkill) part->SetActive(shown);
}

void SkillManager::OnMultiHintsAdded() {
    // The button may still be hidden by InitStatus when hints are given, so it is shown before its
    // count is refreshed.
    multiHint->Object().SetActive(true);
    multiHint->CheckRemainCount();
}

}  // namespace pemmle
