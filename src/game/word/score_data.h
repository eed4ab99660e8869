// The player's scores.
#pragma once

namespace pemmle {

class ScoreData {
public:
    void Initilize() {}  // TODO(game/word)
};

}  // namespace pemmle
