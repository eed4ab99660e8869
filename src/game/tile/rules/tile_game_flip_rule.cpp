/*
 * Runs a level in which tiles are turned up two at a time against a countdown. BlockTap turns a
 * tile up and keeps it in selectedBlock; the next tap either takes both off the board and starts
 * RemovePair, or starts TurnBack. The outcome is fixed at the tap and the routines show it later,
 * so further taps can overlap with them. Update runs the clock down unless a guide, the opening
 * shuffle, a failure or a win holds it, and ends the level at zero. StartClock must have set
 * totalTime before Replay can start from it again.
 */
#include "game/tile/rules/tile_game_flip_rule.h"

#include <set>

#include "data/config/config_data.h"
#include "data/config/constant_data.h"
#include "data/storage/u_player_prefs.h"
#include "data/text/language_manager.h"
#include "engine/core/deferred.h"
#include "engine/draw/text.h"
#include "framework/commands/command_channel.h"
#include "framework/events/event_key.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_util.h"
#include "game/tile/board/move_root.h"
#include "game/tile/board/timer_component.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/pages/tile_page_params.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "game/tile/props/flip_props.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/props/shuffle.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/rules/rule_guides.h"
#include "ui/dialogs/input_lock_manager.h"

namespace pemmle {
namespace {

constexpr float kShuffleTime = 1.5f;
constexpr float kMatchTime = 1.0f / 3;
constexpr float kMismatchTime = 0.6333333f;
constexpr float kStepFlashTime = 1;

// Uses up one of the stored starts on a fresh start, while a resumed level gets the speed without
// paying again. Replay calls this after CountAttempt, so the purchased speed replaces the one that
// the attempt earned.
void ApplyPurchasedSpeed(bool isFreshStart) {
    int starts = UPlayerPrefs::GetInt(TileKeys::TimeScaleRemaining);
    if (starts <= 0) return;
    if (isFreshStart) UPlayerPrefs::SetInt(TileKeys::TimeScaleRemaining, starts - 1);
    TileGameArchive::SetTimeScale(
        XUtils::TryParseFloat(ConstantData::GetConstantData(ConstantID::E_TileGameBuyPropTimeScale)));
}

/// The clock's speed after that many earlier attempts, from 1. The last of the list holds from there on.
float GetTimeScale(int attempts) {
    std::vector<std::string> speeds = Split(ConstantData::GetConstantData(ConstantID::E_TileGameReplayTimeScale), '&');
    // With two speeds in the list, attempt 1 reads index 0, and attempts 2 and 5 both read index
    // 1. An entry that does not parse counts as normal speed.
    return ParseNumber<float>(speeds[std::min<std::size_t>(attempts, speeds.size()) - 1]).value_or(1);
}

}  // namespace

TileGameFlipRule::TileGameFlipRule(UITileGame& page) : TileGameRuleBase(page) {
    page.moveRoot->trans_selected->SetActive(false);
    page.propRoot->ShowFlipProp();
    page.timerComponent->Show();
    // The events only switch a flag that Update reads, so the clock keeps its value and goes on
    // from there.
    EventDispatcher::AddEventListener(EventKey::E_TileGameTimeFreeze, {this, [this] { isFreeze = true; }});
    EventDispatcher::AddEventListener(EventKey::E_TileGameContinue, {this, [this] { isFreeze = false; }});
    OfferDebugAction({this, &TileGameFlipRule::LevelTest});
}

// ---- Starting

void TileGameFlipRule::OnBeginOpen(bool isBack) {
    // Comes before the early return, so coming back pledges too, but leaves the attempt count, the
    // clicks and the archive as they are.
    PledgeHeart();
    if (isBack) return;
    CountAttempt();
    TileGameArchive::SetClickNum(0);
    uiTileGame.ClearArchive();
}

/// Each further attempt at the newest level gets a kinder clock.
void TileGameFlipRule::CountAttempt() {
    if (TileGameManager::Instance().IsRepeatPlay()) return;
    // The count is read before this attempt is added, so a first attempt keeps its speed. The
    // minimum means that the speed can only drop here: a stored 1 and a listed 0.8 give 0.8.
    if (int attempts = TileGameArchive::GetPlayonTime(); attempts > 0) {
        TileGameArchive::SetTimeScale(std::min(TileGameArchive::GetTimeScale(), GetTimeScale(attempts)));
    }
    uiTileGame.AddPlayonTime();
}

void TileGameFlipRule::Init(bool isNewLevel) {
    ApplyPurchasedSpeed(isNewLevel);
    StartClock(isNewLevel);
    if (isNewLevel) failedMoveCount = TileGameManager::Instance().GetLevelConfig(uiTileGame.Level()).extraStep;
    // Adding nothing still writes the count to its label.
    AddSteps(0);

    if (isNewLevel) {
        uiTileGame.StartRoutine(StartShuffle());
        return;
    }
    // A tile that was saved face up becomes the first of a pair again, so the next tap is compared
    // with it.
    auto up = std::ranges::find_if(uiTileGame.blocks, &BaseBlock::iconIsShow);
    if (up != uiTileGame.blocks.end()) selectedBlock = *up;
    UncoverIfStuck();  // the save does not say which tiles had been set free
}

// Each stage pairs a duration with a reward, and the longer of the two lists is cut to the
// shorter. Durations of 30, 20 and 10 with three rewards make a total of 60. The total is added to
// and not reset, so a second call would double it; Replay reuses the stored total instead.
void TileGameFlipRule::StartClock(bool isNewLevel) {
    const auto& seconds = TileGameManager::Instance().GetLevelConfig(uiTileGame.Level()).rewardTime;
    const std::vector<PropLocalData> rewards = GetLevelTotalReward();
    std::vector<RewardTime> stages;
    for (std::size_t i = 0; i < std::min(rewards.size(), seconds.size()); ++i) {
        stages.push_back({seconds[i], rewards[i].Id, rewards[i].Count});
        totalTime += seconds[i];
    }
    currentTime = isNewLevel ? totalTime : TileGameArchive::GetRemainingTime();
    uiTileGame.timerComponent->Init(currentTime, totalTime, stages, uiTileGame.Level());
}

/// Shows all faces, and then mixes the tiles.
Routine TileGameFlipRule::StartShuffle() {
    inStartAnim = true;
    {
        // Lives to the end of this inner block, so taps are locked through both waits and free
        // again before a guide can ask for one.
        InputLock lock;
        co_await Seconds(uiTileGame.propRoot->flipShowBlock->DoActionFree());
        uiTileGame.propRoot->shuffle->DoActionFree();
        co_await Seconds(kShuffleTime);
    }
    inStartAnim = false;
    // Has to follow the shuffle, which changes which faces are free.
    UncoverIfStuck();
    TryShowGuide();
}

void TileGameFlipRule::Replay() {
    // Must come before CountAttempt, which takes the minimum with the stored speed and would
    // otherwise carry over that of the last try.
    TileGameArchive::SetTimeScale(1);
    PledgeHeart();
    CountAttempt();
    BeginNewTry();
    ApplyPurchasedSpeed(true);

    isSuccess = false;
    DealAnew(/*needDropAnimation=*/false);
    currentTime = totalTime;
    uiTileGame.timerComponent->Restart();
    uiTileGame.propRoot->canUse = true;
    uiTileGame.StartRoutine(StartShuffle());
}

// ---- Playing

void TileGameFlipRule::BlockTap(BaseBlock& block) {
    // Ignoring a tile that is already up also keeps the selected tile from being matched with
    // itself.
    if (block.iconIsShow || uiTileGame.failed) return;
    block.ShowIcon();
    PlaySFX("Tile_Brick_Click.mp3");
    TileGameArchive::AddClickNum();
    AddSteps(-1);

    if (!selectedBlock) {
        selectedBlock = block;
    } else if (selectedBlock->cardData.showCard == block.cardData.showCard) {
        BlockList pair = TakePair(block);
        // Set at the tap and not when the tiles have gone, so the clock stops at once and cannot
        // run out while the last pair is still on screen.
        isSuccess = uiTileGame.blocks.empty();
        ++pairsLeaving;
        uiTileGame.StartRoutine(RemovePair(pair));
    } else {
        // The exchange empties the selection right away, so a tap during the wait starts a new
        // pair instead of being compared with a tile that is about to turn back.
        uiTileGame.StartRoutine(TurnBack({block, std::exchange(selectedBlock, nullptr)}));
    }
    // Runs after the selection is settled: a lone first tile is stored by its index, and a
    // finished pair leaves nothing selected.
    SaveArchive();
}

Routine TileGameFlipRule::RemovePair(BlockList pair) {
    co_await Seconds(kMatchTime);
    PlaySFX("Tile_Brick_eliminate.ogg");
    for (const Ref<BaseBlock>& block : pair) ClearBlock(*block);
    // Gives back what the two taps cost. From 12 the count goes to 11, 10 and back to 12 for a
    // match, but stays at 10 for a mismatch.
    AddSteps(2);
    uiTileGame.flipRemainingStep->color = Colors::kGreen;
    Tween::Tint(uiTileGame.flipRemainingStep, Colors::kWhite, kStepFlashTime);
    uiTileGame.SaveArchive();
    // Pairs can overlap, and the last one to finish does the check. With two leaving, the first
    // brings the count to 1 and stops here, so the board is not judged while matched tiles are
    // still shown.
    if (--pairsLeaving > 0) co_return;
    uiTileGame.blocks.empty() ? uiTileGame.LevelSuccess() : UncoverIfStuck();
}

/// A random deal can leave every free tile's partner under another tile, and the player only the clock to watch.
/// Then every tile that shows at all is set free.
void TileGameFlipRule::UncoverIfStuck() {
    std::set<int> freeFaces;
    for (const Ref<BaseBlock>& block : uiTileGame.blocks) {
        // An insert that fails means that two free tiles share a face, so there is a pair to find
        // and nothing to do.
        if (block->IsActive() && !freeFaces.insert(block->cardData.showCard).second) return;
    }
    // Taken once before the loop, so that uncovering one tile does not change how the later ones
    // are judged.
    const std::vector<TilePlace> places = BlockUtil::PlacesOf(uiTileGame.blocks);
    for (const Ref<BaseBlock>& block : uiTileGame.blocks) {
        if (!TileGameUtils::IsVisible(block->posData, places)) continue;
        block->posData.Uncover();
        block->HideGrayMask();
    }
}

Routine TileGameFlipRule::TurnBack(BlockList pair) {
    co_await Seconds(kMismatchTime);
    for (const Ref<BaseBlock>& block : pair) {
        block->HideIcon(true);
        block->SetImgRaycastTarget(true);
    }
}

void TileGameFlipRule::AddSteps(int steps) {
    failedMoveCount += steps;
    uiTileGame.flipRemainingStep->SetText(fmt::to_string(failedMoveCount));
}

void TileGameFlipRule::Update() {
    if (uiTileGame.failed || isSuccess || guiding || inStartAnim) return;
    // The clamp makes the test for exactly zero below reliable.
    if (!isFreeze) currentTime = std::max(currentTime - Time::Delta() * timeScale, 0.0f);
    uiTileGame.timerComponent->UpdateCurrentTime(currentTime);

    // True about once a second of play: going from 10.02 to 9.99 changes the rounded-up value from
    // 11 to 10. The save and the reading of the speed are tied to it, so a new speed can take up
    // to a second to show.
    if (int second = static_cast<int>(std::ceil(currentTime)); second != last) {
        last = second;
        TileGameArchive::SetRemainingTime(currentTime);
        timeScale = TileGameArchive::GetTimeScale();
        uiTileGame.timerComponent->ShowTimeScale(timeScale);
    }
    if (currentTime == 0) RunOutOfTime();
}

// Answers infinity in just those states in which Update returns at once, so the two conditions
// have to change together. A frozen clock is not among them, as Update still passes its time on to
// the display.
double TileGameFlipRule::StillFor() const {
    const bool stopped = uiTileGame.failed || isSuccess || guiding || inStartAnim;
    return stopped ? std::numeric_limits<double>::infinity() : 0;
}

void TileGameFlipRule::OnClickGoBack() {
    isFreeze = true;
    TileGameRuleBase::OnClickGoBack();
}

void TileGameFlipRule::SaveArchive() {
    TileGameArchive::SetRemainingTime(currentTime);
    TileGameArchive::SetSelectedBlock(selectedBlock ? selectedBlock->posData.index : TileGameArchive::kNone);
}

void TileGameFlipRule::ClearArchive() {
    // Lies outside the clock's range, which ends at 0.
    TileGameArchive::SetRemainingTime(-1);
    TileGameArchive::SetSelectedBlock(TileGameArchive::kNone);
}

// ---- Ending

void TileGameFlipRule::RunOutOfTime() {
    if (!TileGameManager::Instance().IsRepeatPlay()) TilePropManager::Instance().UseProp(ConfigData::TILE_HEART_ID, 1);
    DropHeartPledge();  // it is paid now, and must not be taken again at the next start
    // Replay switches the props on again.
    uiTileGame.propRoot->canUse = false;
    uiTileGame.LevelFailed();
}

Routine TileGameFlipRule::LevelFailed(UITileSlotFullParam param) {
    // Keeps a slowed or purchased speed from reaching the next try.
    TileGameArchive::SetTimeScale(1);
    param.mode = SlotFullPageMode::RepeatPlay;
    co_await TileGameRuleBase::LevelFailed(param);
}

Routine TileGameFlipRule::LevelSuccess() {
    const Deferred::Owed owed("WinAfterTheLastPair");
    isSuccess = true;
    // Has to be called once per win: it marks the stages as paid, and a second call would come
    // back empty.
    std::vector<PropLocalData> rewards = GetLevelReward();
    DropHeartPledge();
    TileGameArchive::SetTimeScale(1);
    TileGameArchive::SetTileGamePlayTime(0);
    // A repeat of an old level leaves the attempt count alone, just as CountAttempt does.
    if (!TileGameManager::Instance().IsRepeatPlay()) TileGameArchive::SetPlayonTimes(0);
    SettleLevel(rewards);
    co_await HoldStill();
    co_await FinishLevel(rewards);
}

/// The stages that were reached now and never before, summed by item. They count as paid from here on.
std::vector<PropLocalData> TileGameFlipRule::GetLevelReward() {
    TileGameManager& manager = TileGameManager::Instance();
    const std::vector<PropLocalData> pieces = GetLevelTotalReward();
    const int reached = std::min(uiTileGame.timerComponent->GetTimeStage() + 1, static_cast<int>(pieces.size()));
    auto paid = manager.RewardsAlreadyGet();
    // Refers into a local copy, so the change below takes effect only through
    // SetRewardsAlreadyGet.
    int& paidStages = paid[uiTileGame.Level()];

    std::vector<PropLocalData> rewards;
    // Walks from the highest stage reached down to the first unpaid one. With 3 reached and 1 paid
    // it adds the pieces at 2 and 1; with 2 reached and 3 paid it adds none.
    for (int stage = reached - 1; stage >= paidStages; --stage) {
        auto same = std::ranges::find(rewards, pieces[stage].Id, &PropLocalData::Id);
        if (same == rewards.end()) {
            rewards.push_back(pieces[stage]);
        } else {
            same->Count += pieces[stage].Count;
        }
    }
    // A slower win must not lower the count, or the same stages would pay again.
    paidStages = std::max(paidStages, reached);
    manager.SetRewardsAlreadyGet(paid);
    return rewards;
}

// ---- Guides and debugging

void TileGameFlipRule::TryShowGuide() {
    TileGameManager& manager = TileGameManager::Instance();
    if (!manager.CanGuideFlipProps()) return;
    // The rules come first and leave the props flag set, so the guide to the props waits for a
    // later start, beyond the first level.
    if (manager.CanGuideFlipRules()) {
        manager.CanGuideFlipRules.Set(false);
        ShowRulesGuide();
    } else if (!IsFirstLevel()) {
        manager.CanGuideFlipProps.Set(false);
        guiding = true;
        PropRoot& props = *uiTileGame.propRoot;
        RuleGuides::ShowPropsGuide(uiTileGame,
                                   {{ConfigData::TILE_FLIPHINT_ID, props.flipHintBtn, 95057},
                                    {ConfigData::TILE_TIMEFREEZE_ID, props.timeFreezeBtn, 95058},
                                    {ConfigData::TILE_FLIPSHOWBLOCK_ID, props.flipShowBlockBtn, 95059}},
                                   RuleGuides::Framing::None, {this, [this] { guiding = false; }});
    }
}

void TileGameFlipRule::ShowRulesGuide() {
    BlockList pair = RuleGuides::FindExampleTiles(uiTileGame.blocks, 2);
    Ref<UITileGameGuide> guide =
        RuleGuides::MakeRulesGuide(uiTileGame, "UITileGameGuideRules.prefab", pair, {95053, 95054}, 95055);
    // Without a guide there is no callback to clear the guiding flag, and the clock would stand
    // still for good.
    if (!guide) return;
    guide->AddGuideStep({.Message = LocalLanguage::Item(95056),
                         .MaskPositionTransform = uiTileGame.timerMask,
                         .IsNeedArrow = false,
                         .IsNeedBackgroundAction = true});
    guiding = true;
    guide->StartGuide({this, [this] { guiding = false; }});
}

void TileGameFlipRule::LevelTest() {
    isShow = !isShow;
    for (const Ref<BaseBlock>& block : uiTileGame.blocks) {
        // Tiles that the player has turned up are skipped, so the test does not disturb a pair in
        // progress.
        if (!block->iconIsShow) isShow ? block->TestShowIcon() : block->TestHideIcon();
    }
}

}  // namespace pemmle
