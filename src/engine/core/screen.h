// The window's size, and how its pixels relate to the world.
//
// Screen points are pixels from the bottom left corner. The world's origin is the middle of the window, and a world
// unit is 192 units of a 1080 x 1920 canvas fitted inside it.
#pragma once

#include "engine/core/math.h"

namespace pemmle::Screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};
inline constexpr float kReferenceUnitsPerWorldUnit = 192;

Vec2 Size();
void SetSize(Vec2 pixels);
float PixelsPerWorldUnit();

Affine WorldToScreenMatrix();
Vec2 WorldToScreen(Vec2 world);
Vec2 ScreenToWorld(Vec2 screen);

}  // namespace pemmle::Screen
