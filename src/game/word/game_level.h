// A word level, as it is stored and as it is played.
#pragma once

#include <vector>

#include "framework/utils/json.h"

namespace pemmle {

struct LevelLayout {
    int level = 0;

    void Describe(JsonFields& fields) { fields("level", level); }  // TODO(game/word)
};

/// A subworld's level file.
struct SubWordLayout {
    std::vector<LevelLayout> Layouts;

    void Describe(JsonFields& fields) { fields("Layouts", Layouts); }
};

class GameLevel {
public:
    explicit GameLevel(const LevelLayout& layout) : level(layout.level) {}  // TODO(game/word)

    int level = 0;
};

}  // namespace pemmle
