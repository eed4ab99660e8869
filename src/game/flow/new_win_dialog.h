// The panel that celebrates a won classic level.
#pragma once

#include "engine/scene/component.h"

namespace pemmle {

class NewWinDialog : public Component {
public:
    /// These describe the level that was won, while `LevelData` already points at the next.
    static inline bool IsToumament = false;
    static inline bool isSubWorldLastLevel = false;
    static inline bool isLastLevel = false;

    void Init() {}  // TODO(game/flow)
};

}  // namespace pemmle
