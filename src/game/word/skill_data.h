// The player's free hints, and what more of them cost.
#pragma once

namespace pemmle {

class SkillData {
public:
    void Initilize() {}  // TODO(game/word)
};

}  // namespace pemmle
