// Where the shuffle sends each tile. It is no blind mix: it first brings tiles that the bar needs within reach.
#pragma once

#include <span>
#include <vector>

namespace pemmle {

/// A place, and the face of the tile that lies there before the shuffle.
struct ShufflePlace {
    enum class Reach { Covered, FreeOnBoard, RecallTop };

    int face = 0;
    Reach reach = Reach::Covered;
    /// The index of the board place right under it, or -1.
    int below = -1;
};

enum class ShuffleMix {
    /// Faces with equally many tiles swap all their places, which keeps the way through the board.
    FaceByFace,
    TileByTile,
};

/// For the tile at each place, the index of its new place. `bar` has the faces in the slot bar.
///
/// A reachable tile that completes a pair of the bar stays reachable, and one face of the bar, a pair if there is
/// one, gets the rest of its set.
std::vector<int> PlanShuffle(std::span<const ShufflePlace> places, std::span<const int> bar, ShuffleMix mix);

}  // namespace pemmle
