// An answer on the board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace pemmle {

class Cell;

using CellList = std::vector<Ref<Cell>>;

struct Word {
    /// Marks the word as found when all its cells are shown, and answers `hasFind`.
    bool CheckHasFind();
    /// Shakes the cells along the word.
    void ExistAnimation() const;

    std::string answer;  ///< in upper case
    bool isHorizontal = false;
    bool isAloneWord = false;
    bool hasFind = false;
    /// From the first letter to the last. Emptied with the board, because the cells go on to serve the next level.
    CellList cellList;
};

/// Shared, so that delayed work can hold a word past the end of its level.
using WordList = std::vector<std::shared_ptr<Word>>;

}  // namespace pemmle
