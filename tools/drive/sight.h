// What a player can see and reach on the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/draw_order.h"

namespace pemmle::Drive {

/// The part of an object's box that is inside the window and its masks, in the world.
Rect ShownPart(const DrawnObject& drawn);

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
