/*
 * Derives the scale and both conversions from one stored size on each call, so a new size takes
 * effect at once.
 */
#include "engine/core/screen.h"

namespace pemmle::Screen {
namespace {

Vec2 size{540, 960};

}  // namespace

Vec2 Size() {
    return size;
}

void SetSize(Vec2 pixels) {
    // At least one pixel each way keeps the scale above zero, which `ScreenToWorld` divides by.
    size = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

float PixelsPerWorldUnit() {
    return kReferenceUnitsPerWorldUnit * std::min(size.x / kReferenceSize.x, size.y / kReferenceSize.y);
}

Affine WorldToScreenMatrix() {
    return Affine::Of(size / 2, 0, {PixelsPerWorldUnit(), PixelsPerWorldUnit()});
}

Vec2 WorldToScreen(Vec2 world) {
    return world * PixelsPerWorldUnit() + size / 2;
}

Vec2 ScreenToWorld(Vec2 screen) {
    return (screen - size / 2) / PixelsPerWorldUnit();
}

}  // namespace pemmle::Screen
