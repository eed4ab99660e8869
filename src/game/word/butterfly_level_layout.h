// A level record that also places items and sets a goal. The shipped files are all plain `LevelLayout` records.
#pragma once

#include <vector>

#include "game/word/game_level.h"

namespace pemmle {

struct ItemInfo {
    int type = 0;
    int row = 0;
    int col = 0;
};

struct ItemLayout {
    std::vector<ItemInfo> itemDataList;
};

struct ButterflyLevelLayout : LevelLayout {
    ButterflyLevelLayout() = default;
    explicit ButterflyLevelLayout(const LevelLayout& plain) : LevelLayout(plain) {}

    /// Takes over the board, and keeps the rest.
    void ConvertToThis(const LevelLayout& plain) { LevelLayout::operator=(plain); }

    std::vector<ItemInfo> itemDataList;
    int move = 0;
    int target = 0;
    int rate = 0;
    int lowestRate = 0;
    int generateCount = 0;
    int maxCount = 0;
};

struct ButterflySubWordLayout {
    std::vector<ButterflyLevelLayout> Layouts;
};

}  // namespace pemmle
