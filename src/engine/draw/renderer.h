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
    ///
    /// It does not wait for drawings to be rasterised: while a picture that can be seen has no bitmap of any size yet,
    /// the pixels keep the last frame, and nothing is painted. A picture that an opaque box hides, as the cover of a
    /// loading scene does, is left out meanwhile.
    std::vector<PixelRect> DrawInto(const PixelRows& target, bool whole);
    const Bitmap& Frame() const;

    /// Whether the window's pictures are still on their way: the scene on show has not been drawn yet, a frame was
    /// kept back or left a picture out, or a bitmap is being rasterised. Never while no window draws.
    static bool PicturesPending();

private:
    std::vector<PixelRect> Paint(const PixelRows& target, bool whole, bool mayWait);

    struct State;
    std::unique_ptr<State> state;
};

/// The bytes of a PNG file. Throws when the picture cannot be encoded.
std::string EncodePng(const Bitmap& bitmap);
/// Draws the scene as it is now into a PNG file. Throws when that cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace pemmle
