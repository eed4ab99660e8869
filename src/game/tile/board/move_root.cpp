/*
 * Lays out the bar that holds the picked tiles and moves its contents to and from the archive as a
 * plain list of faces. The layout is set once at the start. The tiles themselves stand in the
 * page's lists, which restoring fills and which saving and the offsets read. The offsets follow
 * from the order of the bar alone, so they have to be worked out again whenever that order
 * changes.
 */
#include "game/tile/board/move_root.h"

#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/board/block_util.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/ui_tile_game.h"

namespace pemmle {
namespace {

/// What the frame adds to the width of its slots.
constexpr float kFrameWidth = 78;

}  // namespace

PEMMLE_COMPONENT(MoveRoot);

void MoveRoot::Describe(Fields& fields) {
    fields("trans_selected", trans_selected);
    fields("trans_selectedBlocks", trans_selectedBlocks);
    fields("trans_selectedLine", trans_selectedLine);
}

UITileGame& MoveRoot::Page() const {
    return *Object().GetInParents<UITileGame>();
}

void MoveRoot::SetAreaRect() {
    constexpr float kPitch = BaseBlock::kNormalSize.x + BaseBlock::selectedInterval;
    // Seven pitches bring one interval each, and the row needs one more to have a margin at both
    // ends.
    trans_selected->SetWidth(kPitch * HANDS_BLOCK_NUM + BaseBlock::selectedInterval + kFrameWidth);
    for (int slot = 0; slot < trans_selectedLine->ChildCount(); ++slot) {
        SceneObject& mark = trans_selectedLine->Child(slot);
        mark.SetActive(slot < HANDS_BLOCK_NUM);
        // Centres the row on the parent's origin: of seven slots, slot 0 lies at -3 pitches, slot
        // 3 at 0 and slot 6 at +3.
        mark.SetLocalPosition({(static_cast<float>(slot) - (HANDS_BLOCK_NUM - 1) / 2.0f) * kPitch, 0});
    }
}

void MoveRoot::LoadSelectBlockArchive() {
    UITileGame& page = Page();
    for (int face : TileGameArchive::GetSelectBlockData()) {
        BaseBlock& block = page.createBlock->AddBlockToSelectArea(CreateData::OfFace(face));
        block.selected = true;
        block.SetLocalScale(1);
        page.displaySelectBlocks.push_back(block);
        page.animationBlocks.push_back(block);
    }
    page.RefreshBlocksPosInSelectArea();
}

void MoveRoot::SaveSelectBlockArchive() const {
    TileGameArchive::SetSelectBlockData(BlockUtil::FacesOf(Page().displaySelectBlocks));
}

void MoveRoot::RefreshGroupOffset() {
    const BlockList& bar = Page().displaySelectBlocks;
    std::vector<int> faces = BlockUtil::FacesOf(bar);
    for (int first = 0, size = 1; first < std::ssize(bar); first += size) {
        size = 1;
        // A run stops at `eliminateCount`, so one more equal tile begins a group of its own.
        while (size < UITileGame::eliminateCount && first + size < std::ssize(bar) &&
               faces[first + size] == faces[first]) {
            ++size;
        }
        for (int i = 0; i < size; ++i) {
            // Draws a group together around its middle. Three tiles get +1, 0 and -1 interval, two
            // get half an interval each way, and a single tile gets 0.
            bar[first + i]->groupOffset = static_cast<float>(size - 1 - 2 * i) * BaseBlock::selectedInterval / 2;
        }
    }
}

}  // namespace pemmle
