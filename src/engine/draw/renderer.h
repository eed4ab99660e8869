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
    /// The same, but paints into pixels of the screen's size that the caller owns, such as a window's, which a frame of
    /// the renderer's own would only be copied to. All of them are painted when they are not those of the last call or
    /// `whole` says so. `Frame()` is empty after it.
    std::vector<PixelRect> DrawInto(const PixelRows& target, bool whole);
    const Bitmap& Frame() const;

private:
    std::vector<PixelRect> Paint(const PixelRows& target, bool whole);

    struct State;
    std::unique_ptr<State> state;
};

/// The bytes of a PNG file. Throws when the picture cannot be encoded.
std::string EncodePng(const Bitmap& bitmap);
/// Draws the scene as it is now into a PNG file. Throws when that cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace pemmle
