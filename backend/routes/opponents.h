// The simulated players of the tournament, the fast race and the ranking. They follow from a seed alone, so a route
// stores the seed and works out the rest whenever it is asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/core/route.h"

namespace pemmle::backend {

/// The game's head pictures are numbered from 0 up to but not including this.
inline constexpr int kHeadCount = 50;

struct Opponent {
    /// Points scored in the first `elapsed` of `duration` seconds, when the keenest of players would make `best` in
    /// all. They come in sittings, with rests between, and never fall.
    int Score(std::int64_t elapsed, std::int64_t duration, int best) const;

    std::string id;  ///< in place of a device's
    std::string name;
    int head = 0;
    /// Above 0 and at most 1. Most players are casual and a few are keen.
    double keenness = 0;
    std::uint64_t habit = 0;  ///< decides when they play
};

/// The same seed gives the same players, in no order of strength. Names and heads repeat only once they run out.
std::vector<Opponent> Opponents(const Call& call, std::uint64_t seed, int count);

}  // namespace pemmle::backend
