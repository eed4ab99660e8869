/*
 * Deals faces to tiles in pairs, either at random or from the top of the stacks downwards.
 */
#include "game/tile/board/deal.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/random.h"

namespace pemmle {
namespace {

constexpr int kNoFace = -1;

}  // namespace

std::vector<int> DealPairs(int tileCount, int kinds, int available) {
    std::vector<int> chosen(available);
    std::iota(chosen.begin(), chosen.end(), 0);
    Random::Shuffle(chosen);
    // `kinds` must be at least 1, as it divides below, and at most `available`, or the list would
    // be padded with face 0.
    chosen.resize(kinds);

    // Pair by pair, round the kinds, so that no kind has more than a pair above another.
    std::vector<int> faces(tileCount);
    // With 12 tiles and 4 kinds, `tile / 2` runs from 0 to 5, so the first two kinds get four
    // tiles each and the others two.
    for (int tile = 0; tile < tileCount; ++tile) faces[tile] = chosen[tile / 2 % kinds];
    Random::Shuffle(faces);
    return faces;
}

std::vector<int> DealFromTheTop(std::span<const int> faces, const CoverRelation& covers) {
    std::map<int, int> left;
    for (int face : faces) ++left[face];

    std::vector<int> dealt(faces.size(), kNoFace);
    auto freeTiles = [&] {
        auto isDealt = [&](int tile) { return dealt[tile] != kNoFace; };
        std::vector<int> tiles;
        for (int tile = 0; tile < static_cast<int>(dealt.size()); ++tile) {
            // A tile is open once everything above it has a face, so faces are given from the top
            // down.
            if (!isDealt(tile) && std::ranges::all_of(covers[tile], isDealt)) tiles.push_back(tile);
        }
        return tiles;
    };

    while (!left.empty()) {
        auto face = std::next(left.begin(), Random::Range(0, static_cast<int>(left.size())));
        // Takes two of the face, or one if only one is left: a count of 5 goes as 2, 2 and 1.
        for (int half = 0; half < 2 && face->second > 0; ++half, --face->second) {
            // Asked anew for each half, since the first may have opened another tile. As many
            // tiles as faces remain, so the list is not empty.
            std::vector<int> tiles = freeTiles();
            dealt[Random::Pick(tiles)] = face->first;
        }
        if (face->second == 0) left.erase(face);
    }
    return dealt;
}

}  // namespace pemmle
