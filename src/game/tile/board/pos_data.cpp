/*
 * Keeps the two-way record of which tiles lie on which, so that taking one away can free those
 * below it.
 */
#include "game/tile/board/pos_data.h"

#include "game/tile/board/base_block.h"
#include "game/tile/board/board_fit.h"

namespace pemmle {

CreateData CreateData::OfFace(int face, const BoardSpot& spot) {
    CreateData record;
    static_cast<BoardSpot&>(record) = spot;
    record.card = record.showCard = face;
    return record;
}

Vec2 PosData::GetPos() const {
    return IdToPos2(posId, BaseBlock::blockSize);
}

void PosData::AddPreset(const Ref<BaseBlock>& above) {
    if (std::ranges::find(presets, above) != presets.end()) return;
    presets.push_back(above);
    above->posData.children.push_back(block);
}

void PosData::Remove() {
    for (const Ref<BaseBlock>& below : children) {
        if (!below) continue;
        // Only the last tile to go frees the one below: with two on it, the first removal leaves
        // one preset and the gray stays.
        std::erase(below->posData.presets, block);
        if (below->posData.presets.empty()) below->HideGrayMask();
    }
    children.clear();
    Uncover();
}

void PosData::Uncover() {
    // The list is emptied before the loop, so this tile already counts as free while the others
    // are updated.
    for (const Ref<BaseBlock>& above : std::exchange(presets, {})) {
        if (above) std::erase(above->posData.children, block);
    }
}

void PosData::Reset() {
    presets.clear();
    children.clear();
}

}  // namespace pemmle
