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
Surface ToSurface(const Bitmap& bitmap);

}  // namespace pemmle
