/*
 * Carries out the props of the flip mode. A paid use first checks whether it may act, then spends
 * one item and reads its strength from the item sheet. Two of the props stop the clock through one
 * shared flag on the flip rule: a routine sets it, waits and clears it, while the timer component
 * is given the same length for its countdown.
 */
#include "game/tile/props/flip_props.h"

#include "data/config/config_data.h"
#include "engine/core/random.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/timer_component.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/rules/tile_game_flip_rule.h"

namespace pemmle {
namespace {

using namespace ConfigData;

// A prop without a row in the sheet counts as 0.
float AmountOf(int propId) {
    const ItemConfig_Data* item = TileConfigData::GetItemConfig(propId);
    return item ? XUtils::TryParseFloat(item->Param1) : 0;
}

BlockList FaceDownTiles(const UITileGame& page) {
    BlockList tiles = page.blocks;
    std::erase_if(tiles, [](const Ref<BaseBlock>& tile) { return tile->iconIsShow; });
    return tiles;
}

void SetClockStopped(UITileGame& page, bool stopped) {
    if (auto* rule = page.RuleAs<TileGameFlipRule>()) rule->isFreeze = stopped;
}

// The Ref is taken by value: the routine outlives the call, and a reference to a temporary would
// dangle after the wait.
Routine StopClockFor(Ref<UITileGame> page, float seconds) {
    SetClockStopped(*page, true);
    co_await Seconds(seconds);
    SetClockStopped(*page, false);
}

}  // namespace

void FlipHint::DoAction(UITileGame& page) {
    BlockList hidden = FaceDownTiles(page);
    std::erase_if(hidden, [](const Ref<BaseBlock>& tile) { return tile->IsPropShow(); });
    if (hidden.empty()) return;
    TilePropManager::Instance().SpendOne(TILE_FLIPHINT_ID);

    Random::Shuffle(hidden);
    // With an amount of 3, five candidates shrink to three at random, and two stay two.
    hidden.resize(std::min(hidden.size(), static_cast<std::size_t>(AmountOf(TILE_FLIPHINT_ID))));
    for (const Ref<BaseBlock>& tile : hidden) tile->PropShowIcon();
    page.SaveArchive();
}

void TimeFreeze::DoAction() {
    const auto* rule = uiTileGame.RuleAs<TileGameFlipRule>();
    // The flag is shared, so this also refuses while FlipShowBlock holds the clock.
    if (!rule || rule->isFreeze) return;
    TilePropManager::Instance().SpendOne(TILE_TIMEFREEZE_ID);

    const float seconds = AmountOf(TILE_TIMEFREEZE_ID);
    freezing = uiTileGame.StartRoutine(StopClockFor(uiTileGame, seconds));
    uiTileGame.timerComponent->StartFreezeCountDown(seconds);
}

void FlipShowBlock::DoAction() {
    if (IsInUse()) return;
    TilePropManager::Instance().SpendOne(TILE_FLIPSHOWBLOCK_ID);
    uiTileGame.timerComponent->StartFreezeCountDown(DoActionFree());
}

float FlipShowBlock::DoActionFree() {
    const float faceUpTime = AmountOf(TILE_FLIPSHOWBLOCK_ID);
    showing = uiTileGame.StartRoutine(Show(faceUpTime));
    // Adds one flip up and one down: 3 seconds face up with flips of 0.5 make 4, which is what
    // Show waits in all.
    return faceUpTime + 2 * BaseBlock::kFlipTime;
}

Routine FlipShowBlock::Show(float faceUpTime) {
    // Listed once, so the same tiles turn back and those already face up stay untouched.
    const BlockList tiles = FaceDownTiles(uiTileGame);
    SetClockStopped(uiTileGame, true);
    for (const Ref<BaseBlock>& tile : tiles) {
        tile->SetImgRaycastTarget(false);
        tile->Turn(true);
    }
    co_await Seconds(BaseBlock::kFlipTime + faceUpTime);
    for (const Ref<BaseBlock>& tile : tiles) tile->Turn(false);
    co_await Seconds(BaseBlock::kFlipTime);
    for (const Ref<BaseBlock>& tile : tiles) tile->SetImgRaycastTarget(true);
    SetClockStopped(uiTileGame, false);
}

}  // namespace pemmle
