/*
 * Plans a shuffle as a permutation, in which each tile is known by the index where it started and
 * placeOf holds where it goes. The planner first swaps tiles that the bar needs into reachable
 * places and pins them, then mixes what is left unpinned. That order matters, because the mix
 * moves unpinned tiles only and so cannot undo what was brought up. Since placeOf changes by swaps
 * alone, no place is lost or given out twice.
 */
#include "game/tile/props/shuffle_plan.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/random.h"
#include "framework/logging/logger_helper.h"

namespace pemmle {
namespace {

using Reach = ShufflePlace::Reach;
using Tiles = std::vector<int>;

// Equal tiles that make a set: a pair in the bar lacks 3 - 2 = 1 tile, and a single lacks 3 - 1 =
// 2.
constexpr int kSetSize = 3;

/// A tile is named by the index of the place where it started.
class Planner {
public:
    explicit Planner(std::span<const ShufflePlace> places)
        : placeOf(places.size()), places(places), pinned(places.size()) {
        // Starts as the identity, so a tile that nothing swaps stays where it is.
        std::iota(placeOf.begin(), placeOf.end(), 0);
    }

    // Does nothing when every tile of the face is covered at the start. Call it once per face: a
    // second call could pick the tile that is already pinned.
    void KeepOneInReach(int face) {
        Tiles reachable = Where([&](int tile) { return FaceOf(tile) == face && places[tile].reach != Reach::Covered; });
        if (!reachable.empty()) BringUp(Random::Pick(reachable));
    }

    /// Those of the face that are in reach for good count as brought.
    void BringWithinReach(int face, int count) {
        // With a count of 1 and one tile of the face pinned by KeepOneInReach, 0 remain to be
        // brought. The count may also drop below 0, which the loop takes as nothing to do.
        count -= static_cast<int>(Where([&](int tile) { return pinned[tile] && FaceOf(tile) == face; }).size());
        Tiles others = Where([&](int tile) { return !pinned[tile] && FaceOf(tile) == face; });
        Random::Shuffle(others);
        for (int i = 0; i < count && i < std::ssize(others); ++i) BringUp(others[i]);
    }

    void MixTheRest(ShuffleMix mix) {
        std::map<int, Tiles> groups;
        for (int tile : Where([&](int each) { return !pinned[each]; })) {
            // Keyed by the tile itself, each group has one member, so all unpinned tiles end up in
            // one ring.
            groups[mix == ShuffleMix::FaceByFace ? FaceOf(tile) : tile].push_back(tile);
        }
        // Only groups of equal size can trade places one for one. Pinned tiles are not counted: a
        // face with 6 tiles, one of them pinned, trades with faces that have 5 left.
        std::map<std::size_t, std::vector<Tiles>> bySize;
        for (const auto& [key, group] : groups) bySize[group.size()].push_back(group);

        // Each group takes the places of the next in a random ring, so none keeps its own.
        LoggerHelper::Log("shuffle 互换花色");
        int run = 0;
        for (auto& [size, ring] : bySize) {
            ++run;
            if (ring.size() == 1) LoggerHelper::Log("shuffle 第{}组:不交换", run);
            Random::Shuffle(ring);
            for (std::size_t group = 1; group < ring.size(); ++group) {
                // For a ring A, B, C on places a, b, c, the first swap gives A b and B a, and the
                // second gives B c and C a. A ring of one group makes no swap and keeps its
                // places.
                for (std::size_t i = 0; i < size; ++i) std::swap(placeOf[ring[group - 1][i]], placeOf[ring[group][i]]);
            }
        }
    }

    std::vector<int> placeOf;

private:
    int FaceOf(int tile) const { return places[tile].face; }

    Tiles Where(auto isSo) const {
        Tiles tiles;
        for (int tile = 0; tile < std::ssize(places); ++tile) {
            if (isSo(tile)) tiles.push_back(tile);
        }
        return tiles;
    }

    /// To the top of a recall stack, else to a free place, else right under the last tile that was brought up.
    void BringUp(int tile) {
        // Looks at where the unpinned tiles are now, not where they started, as earlier swaps may
        // have moved them. The tile itself can be among the holders, and then the swap changes
        // nothing but it is still pinned.
        auto holdersOf = [&](auto isPlace) {
            return Where([&](int other) { return !pinned[other] && isPlace(placeOf[other]); });
        };
        Tiles holders = holdersOf([&](int place) { return places[place].reach == Reach::RecallTop; });
        if (holders.empty()) holders = holdersOf([&](int place) { return places[place].reach == Reach::FreeOnBoard; });
        if (holders.empty()) holders = holdersOf([&](int place) { return place == belowLastPinned; });
        if (holders.empty()) return;

        std::swap(placeOf[tile], placeOf[Random::Pick(holders)]);
        pinned[tile] = true;
        // Lets the next tile follow directly beneath this one once no free place is left. At -1 it
        // matches no place, so BringUp then gives up without pinning.
        belowLastPinned = places[placeOf[tile]].below;
    }

    std::span<const ShufflePlace> places;
    /// The tiles that have their final places.
    std::vector<bool> pinned;
    int belowLastPinned = -1;
};

}  // namespace

std::vector<int> PlanShuffle(std::span<const ShufflePlace> places, std::span<const int> bar, ShuffleMix mix) {
    std::vector<int> couples, singles;
    // Takes each face at its first appearance only. A bar of 4, 7, 4 gives the couple 4 and the
    // single 7.
    for (auto face = bar.begin(); face != bar.end(); ++face) {
        if (std::find(bar.begin(), face, *face) != face) continue;
        (std::ranges::count(bar, *face) > 1 ? couples : singles).push_back(*face);
    }

    Planner planner(places);
    LoggerHelper::Log("=====保护有解花色=====");
    if (couples.empty()) LoggerHelper::Log("无有解花色");
    for (int face : couples) planner.KeepOneInReach(face);
    // An empty bar has neither couples nor singles, and goes straight to the mix.
    if (!couples.empty()) {
        planner.BringWithinReach(Random::Pick(couples), kSetSize - 2);
    } else if (!singles.empty()) {
        planner.BringWithinReach(Random::Pick(singles), kSetSize - 1);
    }
    planner.MixTheRest(mix);
    return planner.placeOf;
}

}  // namespace pemmle
