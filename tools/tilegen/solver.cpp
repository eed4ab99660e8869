/*
 * Simulates play in which tapped tiles go into a bar and three of a face vanish from it. Game
 * turns a Position into bit sets and yields successor states; BeamSearch explores these for Solve,
 * while PlayCasually follows one partly random line for CasualWins. CountOpenTiles stands apart
 * and works on tile places directly, without faces or a bar.
 */
#include "tilegen/solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>

namespace pemmle::tilegen {
namespace {

constexpr int kSlots = 7;
constexpr int kGroup = 3;
constexpr std::size_t kMostTiles = 192;
constexpr std::size_t kMostFaces = 32;

using TileSet = std::bitset<kMostTiles>;
using FaceCounts = std::array<std::uint8_t, kMostFaces>;

struct State {
    TileSet left;
    FaceCounts held{};
    int barSize = 0;
};

class Game {
public:
    explicit Game(const Position& position) : faces(position.faces), above(faces.size()) {
        // The bit sets have a fixed size, so larger boards are refused before any bit is set.
        if (faces.size() > kMostTiles) throw std::length_error("too many tiles for the solver");
        for (std::size_t tile = 0; tile < faces.size(); ++tile) {
            start.left.set(tile);
            for (int upper : position.covers[tile]) above[tile].set(upper);
        }
        for (int face : position.bar) Hold(start, face);
    }

    const State& Start() const { return start; }
    int FaceOf(int tile) const { return faces[tile]; }

    std::vector<int> FreeTiles(const State& state) const {
        std::vector<int> tiles;
        for (int tile = 0; tile < std::ssize(faces); ++tile) {
            // Covers are never updated: a tile is free once none of the tiles above it is among
            // those left.
            if (state.left[tile] && (above[tile] & state.left).none()) tiles.push_back(tile);
        }
        return tiles;
    }

    State After(State state, int tile) const {
        state.left.reset(tile);
        Hold(state, faces[tile]);
        return state;
    }

    /// Higher for an emptier bar, for pairs in it and for more tiles to choose from.
    int Promise(const State& state) const {
        auto kindsHeld = std::ranges::count_if(state.held, [](int count) { return count > 0; });
        // With ten free tiles, a pair in the bar scores 10 - 2 - 2 = 6, but two single faces score
        // 10 - 4 - 2 = 4.
        return static_cast<int>(std::ssize(FreeTiles(state)) - 2 * kindsHeld) - state.barSize;
    }

private:
    static void Hold(State& state, int face) {
        ++state.barSize;
        // A third tile of a face takes the whole group out at once, so counts stay below three and
        // the bar shrinks by two overall. at() throws for a face outside the table.
        if (++state.held.at(face) < kGroup) return;
        state.held[face] = 0;
        state.barSize -= kGroup;
    }

    // Must stay declared before `above`, whose initialiser reads its size.
    std::vector<int> faces;
    std::vector<TileSet> above;
    State start;
};

struct Line {
    State state;
    std::vector<int> taps;
    int promise = 0;
};

/// Follows the `width` most promising lines of play, one tap at a time.
std::optional<std::vector<int>> BeamSearch(const Game& game, std::size_t width) {
    std::vector<Line> lines{{game.Start(), {}, 0}};
    // Each round adds one tap to every line, so all have equally many tiles left and the first
    // speaks for the rest.
    while (!lines.empty() && lines.front().state.left.any()) {
        std::vector<Line> next;
        std::unordered_set<TileSet> seen;
        for (const Line& line : lines) {
            for (int tile : game.FreeTiles(line.state)) {
                State state = game.After(line.state, tile);
                // The bar is checked after groups vanish, so a seventh tile is fine if it
                // completes one. The tiles left also determine what the bar holds, so two orders
                // reaching the same set are interchangeable and one is enough.
                if (state.barSize >= kSlots || !seen.insert(state.left).second) continue;
                next.push_back({state, line.taps, game.Promise(state)});
                next.back().taps.push_back(tile);
            }
        }
        // Stable, so that ties keep the order in which they were found and the result is
        // repeatable.
        std::ranges::stable_sort(next, std::greater(), &Line::promise);
        next.resize(std::min(next.size(), width));
        lines = std::move(next);
    }
    // Tiles can remain in the bar after the board is cleared, when a face's number doesn't divide
    // by three.
    if (lines.empty() || lines.front().state.barSize > 0) return std::nullopt;
    return lines.front().taps;
}

/// Takes a tile of a group that can be completed at once if there is one, and else of the face that comes closest.
bool PlayCasually(const Game& game, Random& random) {
    State state = game.Start();
    while (state.left.any() && state.barSize < kSlots) {
        std::vector<int> tiles = game.FreeTiles(state);
        // max returns the first of equals, so shuffling is what makes ties fall at random.
        random.Shuffle(tiles);
        FaceCounts inReach = state.held;
        for (int tile : tiles) ++inReach[game.FaceOf(tile)];
        auto appeal = [&](int tile) {
            int face = game.FaceOf(tile);
            // One held and two free gives (3, 1), which beats three free and none held at (3, 0).
            // Capping at three stops plentiful faces from winning by number alone.
            return std::pair(std::min<int>(inReach[face], kGroup), state.held[face]);
        };
        state = game.After(state, std::ranges::max(tiles, {}, appeal));
    }
    return state.barSize == 0;
}

}  // namespace

std::optional<std::vector<int>> Solve(const Position& position) {
    Game game(position);
    // Narrow searches are cheap and tried first; wider ones run only after a failure.
    for (std::size_t width : {16, 128, 1024}) {
        if (auto taps = BeamSearch(game, width)) return taps;
    }
    return std::nullopt;
}

int CasualWins(const Position& position, Random random) {
    constexpr int kGames = 50;
    Game game(position);
    int wins = 0;
    for (int i = 0; i < kGames; ++i) wins += PlayCasually(game, random) ? 1 : 0;
    // Scales to a percentage: 31 wins of 50 give 62.
    return wins * 100 / kGames;
}

int CountOpenTiles(std::span<const TilePlace> places) {
    const CoverRelation covers = FindCovers(places);
    int open = 0;
    for (std::size_t tile = 0; tile < places.size(); ++tile) {
        if (covers[tile].empty() && !IsHemmedIn(places[tile], places)) ++open;
    }
    return open;
}

}  // namespace pemmle::tilegen
