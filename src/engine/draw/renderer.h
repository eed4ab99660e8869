// Turns the scene into pixels, with no need for a window or a graphics card.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/bitmap.h"

namespace pemmle {

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Brings `Frame()` up to date with the scene, at the screen's size, and says which parts of it had to be painted
    /// again: none when the scene looks as it did.
    std::vector<PixelRect> Draw();
    const Bitmap& Frame() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The bytes of a PNG file. Throws when the picture cannot be encoded.
std::string EncodePng(const Bitmap& bitmap);
/// Draws the scene as it is now into a PNG file. Throws when that cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace pemmle
