// What is known of one tile: its face, its place, what it covers, and the builder's record of it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/tile/board/tile_game_utils.h"

namespace pemmle {

class BaseBlock;

using BlockList = std::vector<Ref<BaseBlock>>;
/// The five stacks above the slot bar, each from the bottom up.
using RecallArea = std::array<BlockList, 5>;

/// A place of the board file.
struct BoardSpot : TilePlace {
    int index = 0;  ///< in the file's list of blocks
    bool isLook = false;
};

/// The builder's record of a tile on the board. A copy of it can put the tile back after it is gone.
struct CreateData : BoardSpot {
    int card = 0;
    int showCard = 0;
    /// The face shows faintly through the back.
    bool isPropShow = false;
    Ref<BaseBlock> block;

    static CreateData OfFace(int face, const BoardSpot& spot = {});
};

struct CardData {
    int card = 0;
    int showCard = 0;
};

/// `presets` and `children` mirror each other: A is in B's presets exactly when B is in A's children.
struct PosData : BoardSpot {
    Ref<BaseBlock> block;
    BlockList presets;   ///< the tiles that lie on this one
    BlockList children;  ///< the tiles that this one lies on

    /// The tile's centre on a board of scale 1.
    Vec2 GetPos() const;
    void SetBaseData(const BoardSpot& spot) { static_cast<BoardSpot&>(*this) = spot; }

    void AddPreset(const Ref<BaseBlock>& above);
    /// Leaves the cover relation. Tiles that this sets free lose their gray.
    void Remove();
    /// Is free from now on, although tiles lie on it.
    void Uncover();
    /// Forgets both lists without telling the tiles in them.
    void Reset();
};

}  // namespace pemmle
