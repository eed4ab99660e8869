#include "engine/draw/surface.h"

#include <stdexcept>

namespace pemmle {
namespace {

Pixel* RowOf(const Surface& surface, int y) {
    return static_cast<Pixel*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch / sizeof(Pixel);
}

Pixel Premultiplied(Pixel pixel) {
    return (pixel & 0xFF000000) | Scaled(pixel & 0x00FFFFFF, (pixel >> 24) + 1);
}

Pixel Unmultiplied(Pixel pixel) {
    Pixel alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xFF) return pixel;
    auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 0xFF / alpha, 0xFFu) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Bitmap ToBitmap(const Surface& surface) {
    Surface converted(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!converted) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap(converted->w, converted->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::transform(RowOf(converted, y), RowOf(converted, y) + bitmap.width, bitmap.Row(y), Premultiplied);
    }
    return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < bitmap.height; ++y) {
        std::transform(bitmap.Row(y), bitmap.Row(y) + bitmap.width, RowOf(surface, y), Unmultiplied);
    }
    return surface;
}

}  // namespace pemmle
