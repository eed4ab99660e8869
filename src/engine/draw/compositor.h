// Paints draw commands into a bitmap, with smooth edges.
//
// This is done by hand because a machine without a graphics card has nothing that is both quick and smooth: SDL's
// software renderer neither filters nor anti-aliases geometry, and software OpenGL costs a hundred megabytes.
#pragma once

#include "engine/draw/draw_list.h"

namespace pemmle {

/// Paints what lies inside `area`. A pixel comes out the same however the frame is cut into areas.
void Composite(const DrawCommand& command, const PixelRect& area, const PixelRows& frame);

}  // namespace pemmle
