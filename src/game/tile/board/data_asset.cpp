/*
 * Reads a board from JSON and checks it once in `Parse`, so that later code can rely on there
 * being blocks, a first level and either no weights or three.
 */
#include "game/tile/board/data_asset.h"

#include "framework/utils/json.h"

namespace pemmle {

void DataBlock::Describe(JsonFields& fields) {
    fields("isLook", isLook);
    fields("y", y);
    fields("x", x);
    fields("floor", floor);
    fields("card", card);
}

void DataLevel::Describe(JsonFields& fields) {
    fields("cards", cards);
}

void DataAsset::Describe(JsonFields& fields) {
    fields("blocks", blocks);
    fields("spacePercent", spacePercent);
    fields("levels", levels);
}

Asset<DataAsset> DataAsset::Load(const AssetFile& file) {
    return Parse(file.Read());
}

Asset<DataAsset> DataAsset::Parse(std::string_view json) {
    auto board = std::make_shared<DataAsset>(FromJson<DataAsset>(json));
    if (board->blocks.empty() || board->levels.empty()) throw AssetError("a board needs blocks and a level");
    const auto& cards = board->levels.front().cards;
    // A longer list is accepted and its surplus ignored, but a shorter one would leave blocks
    // without a face.
    if (cards && cards->size() < board->blocks.size()) throw AssetError("a board needs a card for each block");
    if (!board->spacePercent.empty() && board->spacePercent.size() != 3) {
        throw AssetError("spacePercent is empty or has three weights");
    }
    return board;
}

int DataAsset::FaceOf(std::size_t index) const {
    // The level's list wins over the blocks' own `card`, even where both are given. An index
    // beyond the list throws.
    const auto& cards = levels.front().cards;
    return cards ? cards->at(index) : blocks.at(index).card;
}

}  // namespace pemmle
