/*
 * Converts between SDL surfaces, whose colours are plain, and bitmaps, whose colours are already
 * multiplied by alpha. ToBitmap sizes a bitmap and has CopyInto fill it; ToSurface goes the other
 * way, row by row. Failing SDL calls end in a runtime_error with SDL's message.
 */
#include "engine/draw/surface.h"

#include <stdexcept>

namespace pemmle {
namespace {

Pixel* RowOf(const Surface& surface, int y) {
    // The pitch counts bytes and may exceed the width, so the offset is taken in bytes and then
    // divided into pixels.
    return static_cast<Pixel*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch / sizeof(Pixel);
}

Pixel Premultiplied(Pixel pixel) {
    return (pixel & 0xFF000000) | Scaled(pixel & 0x00FFFFFF, (pixel >> 24) + 1);
}

Pixel Unmultiplied(Pixel pixel) {
    Pixel alpha = pixel >> 24;
    // Zero alpha would divide by zero, and full alpha changes nothing.
    if (alpha == 0 || alpha == 0xFF) return pixel;
    // At alpha 128 a channel of 64 becomes 64 * 255 / 128 = 127. The limit keeps a channel larger
    // than its alpha from spilling into its neighbour.
    auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 0xFF / alpha, 0xFFu) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Bitmap ToBitmap(const Surface& surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap(surface->w, surface->h);
    CopyInto(surface, bitmap, 0);
    return bitmap;
}

void CopyInto(const Surface& surface, Bitmap& bitmap, int top) {
    // With `top` at 80 in a bitmap 100 high, 20 rows fit and 21 throw.
    if (surface->w != bitmap.width || top < 0 || surface->h > bitmap.height - top) {
        throw std::invalid_argument("the surface does not fit in the bitmap there");
    }
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        // Only a whole surface converts from a palette, as PNG files of few colours are read.
        Surface converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) throw std::runtime_error(SDL_GetError());
        // This goes one call deep, as the converted surface has no palette.
        return CopyInto(converted, bitmap, top);
    }
    // Converted straight into the bitmap's rows: a converted surface between would hold a third copy of a picture that
    // may be as large as the window.
    constexpr int kPitch = sizeof(Pixel);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.Row(top), bitmap.width * kPitch) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // Only the rows just written: multiplying others a second time would darken them.
    for (int y = top; y < top + surface->h; ++y) {
        std::transform(bitmap.Row(y), bitmap.Row(y) + bitmap.width, bitmap.Row(y), Premultiplied);
    }
}

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < bitmap.height; ++y) {
        Pixel* row = RowOf(surface, y);
        bitmap.ReadRow(y, 0, bitmap.width, row);
        std::transform(row, row + bitmap.width, row, Unmultiplied);
    }
    return surface;
}

}  // namespace pemmle
