// The rules that every shipped level keeps. They are checked on the finished levels, with no help
// from the code that laid them out.
#pragma once

#include <string>
#include <vector>

#include "levelgen/level_set.h"

namespace pemmle::levelgen {

/// A word stays away for at least this many levels after it was on a board.
constexpr int kWordRest = 6;

/// What is wrong, one sentence a fault. Empty when all is well.
using Faults = std::vector<std::string>;

/// Checks the words and the board of one level.
Faults ValidateLevel(const Level& level);

/// Checks every level, and the rules between levels: fresh letters and words, room for the
/// tutorials, and daily levels on which three stars can be earned.
Faults ValidateLevelSet(const LevelSet& levels);

}  // namespace pemmle::levelgen
