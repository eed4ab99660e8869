// Lays a list of words out as a compact crossword.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levelgen/level.h"
#include "levelgen/random.h"

namespace pemmle::levelgen {

struct BoardWords {
    std::vector<std::string> crossing;
    /// The word that stands apart, or empty.
    std::string alone;
};

/// The best of many tries, or nothing when none fitted every word in. Fills in the size and the
/// answers, shortest first and the alone word last.
std::optional<Level> LayOut(const BoardWords& words, Random& random);

}  // namespace pemmle::levelgen
