/*
 * Matches tapped tiles by the face they show and clears the board two at a time. `BlockTap` reads
 * the meaning of a tap from `selectedBlock` and hands two tiles to `RemovePair` or `Refuse`, which
 * wait a moment before they act. `RemovePair` then refreshes the mask, saves, and announces the
 * win once no tile is left. The debug routine plays the same board without taps: it removes free
 * pairs until it is stuck, then takes tiles as the magnet would, and logs how many tiles were left
 * each time.
 */
#include "game/tile/rules/tile_game_two_card_rule.h"

#include <fmt/ranges.h>

#include <map>

#include "data/config/config_data.h"
#include "engine/core/random.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/move_root.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/rules/rule_guides.h"

namespace pemmle {
namespace {

constexpr float kResolveTime = 0.15f;

void RemoveBlock(BaseBlock& block) {
    block.LeaveBoard();
    block.Destroy(true);
}

// A face without an active tile gets no key, which lets `RemoveAsMagnetWould` ask with `contains`
// whether a face is free.
std::map<int, BlockList> FreeTilesByFace(const BlockList& blocks) {
    std::map<int, BlockList> faces;
    for (const Ref<BaseBlock>& block : blocks) {
        if (block->IsActive()) faces[block->cardData.showCard].push_back(block);
    }
    return faces;
}

}  // namespace

TileGameTwoCardRule::TileGameTwoCardRule(UITileGame& page) : TileGameRuleBase(page) {
    page.moveRoot->trans_selected->SetActive(false);
    page.propRoot->ShowTwoCardProp();
    OfferDebugAction({this, [this] { uiTileGame.StartRoutine(LevelDataTestOperation()); }});
}

void TileGameTwoCardRule::OnBeginOpen(bool isBack) {
    if (!isBack) uiTileGame.ClearArchive();
}

void TileGameTwoCardRule::ClearArchive() {
    TileGameArchive::SetSelectedBlock(TileGameArchive::kNone);
}

// ---- Playing

void TileGameTwoCardRule::BlockTap(BaseBlock& block) {
    if (uiTileGame.failed) return;
    // While the magnet is in use it gets the whole tap, and the selection is left alone here.
    if (uiTileGame.propRoot->isUsingMagnetProp) return uiTileGame.propRoot->UseMagnet(block);

    block.Highlight(true);
    block.SetImgRaycastTarget(true);
    // Faces 3 and 3 leave as a pair. Faces 3 and 5 are both refused and neither stays selected, so
    // a third tap begins anew. The same tile twice only drops the selection.
    if (!selectedBlock) {
        selectedBlock = block;
    } else if (selectedBlock == Ref(block)) {
        ClearSelection();
    } else if (selectedBlock->cardData.showCard == block.cardData.showCard) {
        // `TakePair` runs before the routine's wait, so both tiles have already left `blocks` and
        // another pair can be started in the meantime.
        uiTileGame.StartRoutine(RemovePair(TakePair(block)));
    } else {
        uiTileGame.StartRoutine(Refuse({block, std::exchange(selectedBlock, nullptr)}));
    }
}

Routine TileGameTwoCardRule::RemovePair(BlockList pair) {
    co_await Seconds(kResolveTime);
    for (const Ref<BaseBlock>& block : pair) ClearBlock(*block);
    uiTileGame.SetBlockMask();
    uiTileGame.SaveArchive();
    if (uiTileGame.blocks.empty()) uiTileGame.LevelSuccess();
}

Routine TileGameTwoCardRule::Refuse(BlockList pair) {
    co_await Seconds(kResolveTime);
    for (const Ref<BaseBlock>& block : pair) {
        // A tile of the refused pair may have been tapped again during the wait. It is then the
        // new selection and must keep its highlight.
        if (block && block != selectedBlock) block->Highlight(false);
    }
}

/// It shares the flip mode's guide flags.
void TileGameTwoCardRule::TryShowGuide() {
    TileGameManager& manager = TileGameManager::Instance();
    if (!manager.CanGuideFlipProps()) return;
    // The rules come first and leave the props flag set, so the props are explained at a later
    // opening, once the level is no longer the first.
    if (manager.CanGuideFlipRules()) {
        manager.CanGuideFlipRules.Set(false);
        BlockList pair = RuleGuides::FindExampleTiles(uiTileGame.blocks, 2);
        Ref<UITileGameGuide> guide =
            RuleGuides::MakeRulesGuide(uiTileGame, "UITileGameGuideRules.prefab", pair, {95071, 95054}, 95055);
        if (guide) guide->StartGuide();
    } else if (!IsFirstLevel()) {
        manager.CanGuideFlipProps.Set(false);
        PropRoot& props = *uiTileGame.propRoot;
        RuleGuides::ShowPropsGuide(uiTileGame,
                                   {{ConfigData::TILE_RESTORE_ID, props.restoreBtn, 95073},
                                    {ConfigData::TILE_MAGNETITE_ID, props.magnetBtn, 95074},
                                    {ConfigData::TILE_SHUFFLE_ID, props.shuffleBtn, 95075}},
                                   RuleGuides::Framing::OpeningAndClosingWords);
    }
}

// ---- The automatic player of debug mode, which logs where a board needs a prop

Routine TileGameTwoCardRule::LevelDataTestOperation() {
    std::vector<std::size_t> useProp;
    while (!uiTileGame.blocks.empty()) {
        if (!RemoveFreePairs()) {
            useProp.push_back(uiTileGame.blocks.size());
            // Stops when no tile fits, since the loop would otherwise go round for ever on an
            // unchanged board.
            if (!RemoveAsMagnetWould()) break;
        }
        uiTileGame.SetBlockMask();
        co_await NextFrame();
    }
    Log::Info("在牌剩余{},时使用消除", fmt::join(useProp, ","));
    if (uiTileGame.blocks.empty()) uiTileGame.LevelSuccess();
}

bool TileGameTwoCardRule::RemoveFreePairs() {
    bool removed = false;
    for (auto& [face, tiles] : FreeTilesByFace(uiTileGame.blocks)) {
        Random::Shuffle(tiles);
        // Of five free tiles with one face, four go and a random one stays. A single free tile
        // stays too and does not count as a removal.
        if (tiles.size() % 2 == 1) tiles.pop_back();
        for (const Ref<BaseBlock>& tile : tiles) RemoveBlock(*tile);
        removed = removed || !tiles.empty();
    }
    return removed;
}

/// Takes a free tile that covers the partner of another free tile, together with one of its own face.
bool TileGameTwoCardRule::RemoveAsMagnetWould() {
    // A copy, so that the iterators `target` and `partner` stay valid while tiles leave the board.
    const BlockList blocks = uiTileGame.blocks;
    const std::map<int, BlockList> free = FreeTilesByFace(blocks);
    auto isWanted = [&](const Ref<BaseBlock>& tile) { return free.contains(tile->cardData.showCard); };
    auto target = std::ranges::find_if(blocks, [&](const Ref<BaseBlock>& tile) {
        return tile->IsActive() && std::ranges::any_of(tile->posData.children, isWanted);
    });
    if (target == blocks.end()) {
        Log::Info("没有合适使用消除道具的牌");
        return false;
    }
    // The partner is looked for among all tiles, covered ones included.
    auto partner = std::ranges::find_if(blocks, [&](const Ref<BaseBlock>& tile) {
        return tile != *target && tile->cardData.showCard == (*target)->cardData.showCard;
    });
    if (partner != blocks.end()) RemoveBlock(**partner);
    RemoveBlock(**target);
    return true;
}

}  // namespace pemmle
