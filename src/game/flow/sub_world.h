// The levels of one subworld.
#pragma once

#include <vector>

#include "game/word/game_level.h"

namespace pemmle {

struct SubWorld {
    SubWorld() = default;
    explicit SubWorld(const SubWordLayout& layout) : gamelevellist(layout.Layouts.begin(), layout.Layouts.end()) {}

    /// Null when there is no level at that position.
    const GameLevel* GetGameLevel(int levelIndex) const {
        return levelIndex >= 0 && levelIndex < std::ssize(gamelevellist) ? &gamelevellist[levelIndex] : nullptr;
    }

    /// The subworld's running number, from 1.
    int index = 0;
    std::vector<GameLevel> gamelevellist;
};

}  // namespace pemmle
