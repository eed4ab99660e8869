// A board as it is stored in assets/tiles/: where its tiles lie, and their faces.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "game/tile/board/tile_game_utils.h"

namespace pemmle {

class JsonFields;

struct DataBlock {
    /// A light tile is part of the picture. Dark ones form piles in a row below it.
    bool isLook = true;
    int y = 0;
    int x = 0;
    int floor = 1;
    /// Counts only when the board has no list of `cards`.
    int card = 0;

    GridPoint Point() const { return TileGameUtils::B2ToV2(x, y); }
    TilePlace Place() const { return {TileGameUtils::V2ToId(Point()), floor}; }
    void Describe(JsonFields& fields);
};

struct DataLevel {
    /// The face of each block.
    std::optional<std::vector<int>> cards;

    void Describe(JsonFields& fields);
};

struct DataAsset {
    static constexpr std::array kExtensions{".json"};
    static Asset<DataAsset> Load(const AssetFile& file);
    /// Throws when the text is not a whole board.
    static Asset<DataAsset> Parse(std::string_view json);

    int FaceOf(std::size_t index) const;
    void Describe(JsonFields& fields);

    /// A tile's index, in a save too, is its position in this list.
    std::vector<DataBlock> blocks;
    /// Empty, or how spare height is shared out: above the board, before the dark piles, and below.
    std::vector<int> spacePercent;
    /// Only the first counts.
    std::vector<DataLevel> levels;
};

}  // namespace pemmle
