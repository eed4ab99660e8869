// What a player can see and reach on the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pemmle::Drive {

struct ReachableButton {
    std::string path;
    std::vector<std::string> texts;
    Vec2 pixel;  ///< where a tap reaches it

    /// All its texts, with blanks between them.
    std::string Label() const;
};

/// Whatever would answer a tap, back to front.
std::vector<ReachableButton> ReachableButtons();

}  // namespace pemmle::Drive
