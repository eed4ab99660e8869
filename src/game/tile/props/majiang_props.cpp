/*
 * Puts removed tiles back and marks free ones for the mahjong mode. Both props return without
 * spending when the mahjong rule is absent or there is nothing to act on, and otherwise go through
 * BeginUse. One rebuilds tiles from the rule's stored records; the other groups the selectable
 * tiles by face and lights up one group.
 */
#include "game/tile/props/majiang_props.h"

#include <map>

#include "data/config/config_data.h"
#include "engine/core/random.h"
#include "framework/commands/command_channel.h"
#include "framework/events/event_key.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/rules/tile_game_majiang_rule.h"

namespace pemmle {
namespace {

/// Spends the prop, and takes the selection and an earlier hint off the board.
void BeginUse(TileGameMajiangRule& rule, int propId) {
    rule.ClearSelection();
    TilePropManager::Instance().SpendOne(propId);
    PlaySFX("Tile_Prop_Backout.mp3");
    EventDispatcher::TriggerEvent(EventKey::E_HideMajiangEdgeEffect);
}

/// By face, for the faces that have two or more.
std::map<int, BlockList> PickableTiles(const BlockList& blocks) {
    std::map<int, BlockList> faces;
    for (const Ref<BaseBlock>& tile : blocks) {
        if (tile->IsActive() && TileGameMajiangRule::CheckCanSelect(*tile, blocks)) {
            faces[tile->cardData.showCard].push_back(tile);
        }
    }
    // A lone free tile has no partner to be matched with, so its face is dropped.
    std::erase_if(faces, [](const auto& face) { return face.second.size() < 2; });
    return faces;
}

}  // namespace

void Restore::DoAction(UITileGame& page) {
    auto* rule = page.RuleAs<TileGameMajiangRule>();
    if (!rule || rule->IsMove() || rule->createDatas.empty()) return;
    BeginUse(*rule, ConfigData::TILE_RESTORE_ID);

    BlockCreate& builder = *page.createBlock;
    // The exchange empties the stored list before the loop, so these records cannot be restored a
    // second time.
    for (CreateData& record : std::exchange(rule->createDatas, {})) {
        builder.AddBlock(record);
        builder.createBlocksSort.push_back(record);
    }
    builder.RestorePropAfterCreate();
    rule->AfterRestore();
    page.SetBlockMask();
    page.SaveArchive();
}

void MajiangHint::DoAction() {
    auto* rule = uiTileGame.RuleAs<TileGameMajiangRule>();
    std::map<int, BlockList> faces = PickableTiles(uiTileGame.blocks);
    if (!rule || faces.empty()) return;
    BeginUse(*rule, ConfigData::TILE_HINTNEW_ID);

    // The last face is left out only when there is a choice: from 3, 5 and 8 after 5, the draw is
    // between 3 and 8, while a lone 5 is marked again.
    if (faces.size() > 1) faces.erase(lastColorIndex);
    const auto& [face, tiles] = *std::next(faces.begin(), Random::Range(0, static_cast<int>(faces.size())));
    lastColorIndex = face;
    for (const Ref<BaseBlock>& tile : tiles) tile->ShowEdgeEffect();
}

}  // namespace pemmle
