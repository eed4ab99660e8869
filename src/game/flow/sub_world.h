// The levels of one subworld.
#pragma once

#include <algorithm>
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

    /// Of the largest wheel.
    int MaxLetterLength() const {
        std::size_t most = 0;
        for (const GameLevel& level : gamelevellist) most = std::max(most, level.letter.size());
        return static_cast<int>(most);
    }

    /// The subworld's running number, from 1.
    int index = 0;
    std::vector<GameLevel> gamelevellist;
};

}  // namespace pemmle
