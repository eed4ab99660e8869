// An answer on the board, as it is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace pemmle {

class Cell;

using CellList = std::vector<Ref<Cell>>;

/// A word of the board on screen. Whether it is found is the board's to say (`BaseGame::IsFound`).
struct Word {
    /// Shakes the cells along the word.
    void ExistAnimation() const;

    std::string answer;  ///< in upper case
    bool isHorizontal = false;
    bool isAloneWord = false;
    int index = 0;  ///< in board order
    /// From the first letter to the last. Emptied with the board, because the cells go on to serve the next level.
    CellList cellList;
};

/// Shared, so that delayed work can hold a word past the end of its level.
using WordList = std::vector<std::shared_ptr<Word>>;

}  // namespace pemmle
