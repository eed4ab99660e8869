// The root component of a scene in which a word level is played.
#pragma once

#include "engine/scene/component.h"

namespace pemmle {

class LevelMaster : public Component {
public:
    /// Empty outside those scenes.
    static inline Ref<LevelMaster> instance;  // TODO(game/word)
};

}  // namespace pemmle
