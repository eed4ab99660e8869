// Between bitmaps and SDL's surfaces, for the parts of the engine that read, write or show pictures.
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/draw/bitmap.h"

namespace pemmle {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Throws SDL's last error when there is no surface.
Bitmap ToBitmap(const Surface& surface);
/// Writes the surface's pixels over the rows of `bitmap` from `top` down, without a copy between. The surface must be
/// as wide as the bitmap and fit in it.
void CopyInto(const Surface& surface, Bitmap& bitmap, int top);
Surface ToSurface(const Bitmap& bitmap);

}  // namespace pemmle
