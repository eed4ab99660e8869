/*
 * Checks the shuffle through the faces that end up at each place. A helper seeds the random
 * numbers, asks for a plan, makes sure that it uses each place once and then applies it. The tests
 * compare the two ways of mixing and check that tiles completing a set in the bar land within
 * reach. What must hold whatever the luck is repeated over many seeds.
 */
#include "game/tile/props/shuffle_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"

namespace pemmle {
namespace {

using enum ShufflePlace::Reach;

constexpr int kSeeds = 200;

/// The face at each place after the shuffle.
std::vector<int> Shuffled(const std::vector<ShufflePlace>& places, const std::vector<int>& bar, int seed,
                          ShuffleMix mix = ShuffleMix::FaceByFace) {
    Random::Seed(seed);
    const std::vector<int> plan = PlanShuffle(places, bar, mix);
    EXPECT_EQ(std::set(plan.begin(), plan.end()).size(), places.size());
    std::vector<int> faces(places.size());
    // The plan maps a tile to its new place, not a place to its tile.
    for (std::size_t tile = 0; tile < plan.size(); ++tile) faces.at(plan[tile]) = places[tile].face;
    return faces;
}

TEST(ShufflePlan, FacesSwapPlacesOnlyWithFacesOfAsManyTiles) {
    // Faces 1 and 2 have three tiles each and swap; face 3, with two, finds no partner.
    EXPECT_EQ(Shuffled({{1}, {1}, {1}, {2}, {2}, {2}, {3}, {3}}, {}, 1), (std::vector{2, 2, 2, 1, 1, 1, 3, 3}));
}

TEST(ShufflePlan, TileByTileBreaksUpTheFaces) {
    std::set<std::vector<int>> deals;
    for (int seed = 0; seed < kSeeds; ++seed)
        deals.insert(Shuffled({{1}, {1}, {2}, {2}}, {}, seed, ShuffleMix::TileByTile));
    // Swapping whole faces could give just two deals here, so a third proves real mixing.
    EXPECT_GT(deals.size(), 2u);
}

TEST(ShufflePlan, WhatTheBarNeedsComesWithinReach) {
    struct Case {
        const char* name;
        std::vector<ShufflePlace> places;
        std::vector<int> bar;
        std::multiset<int> firstFaces;
    };
    const Case cases[] = {
        {"a pair goes before a single, a recall top before the board",
         {{5, RecallTop}, {6, FreeOnBoard}, {1}, {2}, {2}},
         {2, 1, 1},
         {1}},
        {"a single gets both", {{5, FreeOnBoard}, {1, FreeOnBoard}, {1}, {6}, {6}}, {1}, {1, 1}},
        {"reachable thirds stay so", {{1, RecallTop}, {2, FreeOnBoard}, {5}, {6}}, {1, 1, 2, 2}, {1, 2}},
        {"with one free place, the second lies right under it", {{5, FreeOnBoard, 1}, {6}, {1}, {1}, {7}}, {1}, {1, 1}},
    };
    for (const Case& each : cases) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            const std::vector<int> faces = Shuffled(each.places, each.bar, seed);
            // The expected faces fill the leading places in either order. With {2, 1, 1} in the
            // bar, one more 1 completes a set while 2 needs two, so the 1 goes first.
            ASSERT_EQ(std::multiset(faces.begin(), faces.begin() + std::ssize(each.firstFaces)), each.firstFaces)
                << each.name << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace pemmle
