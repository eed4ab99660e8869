// Pixels in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace pemmle {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

/// Multiplies every channel by `amount` / 256.
constexpr Pixel Scaled(Pixel pixel, std::uint32_t amount) {
    return ((pixel & 0x00FF00FF) * amount >> 8 & 0x00FF00FF) | ((pixel >> 8 & 0x00FF00FF) * amount & 0xFF00FF00);
}

/// From `a` at 0 to `b` at 256.
constexpr Pixel Mixed(Pixel a, Pixel b, std::uint32_t amount) {
    std::uint32_t rest = 256 - amount;
    return (((a & 0x00FF00FF) * rest + (b & 0x00FF00FF) * amount) >> 8 & 0x00FF00FF) |
           (((a >> 8 & 0x00FF00FF) * rest + (b >> 8 & 0x00FF00FF) * amount) & 0xFF00FF00);
}

inline Pixel ToPixel(const Color& color) {
    float alpha = Clamp01(color.a) * 255;
    auto channel = [alpha](float value) { return static_cast<Pixel>(Clamp01(value) * alpha + 0.5f); };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

/// Pixels counted from the top left corner; `right` and `bottom` are just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that a rectangle touches, and those whose middles it holds.
    static PixelRect Around(const Rect& rect);
    static PixelRect Nearest(const Rect& rect);

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    PixelRect Intersection(const PixelRect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    PixelRect Union(const PixelRect& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool operator==(const PixelRect&) const = default;
};

/// Colours, or for text a single channel: how much of each pixel white covers. Text is one colour, given as it is
/// drawn, and so takes a quarter of the room.
///
/// Colours may also be packed: each row kept as runs of one colour, or as its pixels where runs would take more room.
/// A drawing of flat colours and upright gradients, such as a landscape, packs into a few percent of its pixels, and is
/// read a row at a time with `ReadRow`.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(Area(width, height)) {}
    static Bitmap Coverage(int width, int height) {
        Bitmap bitmap;
        bitmap.width = width;
        bitmap.height = height;
        bitmap.coverage.resize(Area(width, height));
        bitmap.isCoverage = true;
        return bitmap;
    }

    /// The same colours, packed. Of a coverage bitmap, itself.
    Bitmap Packed() const;
    /// Packed bands, as wide as each other, one below the other.
    static Bitmap Stacked(const std::vector<Bitmap>& bands);
    /// Its pixels in rows of their own, as any bitmap but a packed one holds them.
    Bitmap Unpacked() const;

    bool IsCoverage() const { return isCoverage; }
    bool IsPacked() const { return !rowStarts.empty(); }
    /// Of any but a packed bitmap.
    Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    /// Writes the colours of row `y`, from `left` up to `right`, to `out`; of any but a coverage bitmap.
    void ReadRow(int y, int left, int right, Pixel* out) const;
    std::uint8_t* CoverageRow(int y) { return coverage.data() + static_cast<std::size_t>(y) * width; }
    const std::uint8_t* CoverageRow(int y) const { return coverage.data() + static_cast<std::size_t>(y) * width; }
    PixelRect Bounds() const { return {0, 0, width, height}; }
    /// What its pixels take.
    std::size_t Bytes() const {
        return pixels.size() * sizeof(Pixel) + coverage.size() + (packed.size() + rowStarts.size()) * sizeof(Pixel);
    }

    // Each keeps the kind of bitmap that it is, but a packed one cut or resized comes out unpacked.
    Bitmap Cropped(const PixelRect& part) const;
    /// Replaces the pixels under `other`, which must be of the same kind and lie inside this bitmap; neither packed.
    void Paste(const Bitmap& other, int left, int top);
    /// Filtered, so that it is smooth at any size. At its own size, the bitmap as it is, packed or not.
    Bitmap Resized(int newWidth, int newHeight) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< top row first
    /// Of a coverage bitmap, in place of `pixels`: 255 is white, the colour that `pixels` would hold being 0xFFFFFFFF.
    std::vector<std::uint8_t> coverage;
    /// Of a packed bitmap, in place of `pixels`: the rows one after another, each either `width` pixels or, when it is
    /// shorter, pairs of a colour and the column just after its run.
    std::vector<std::uint32_t> packed;
    /// Where each row starts in `packed`, and after them its end.
    std::vector<std::uint32_t> rowStarts;

private:
    static std::size_t Area(int width, int height) { return static_cast<std::size_t>(width) * height; }

    bool isCoverage = false;
};

/// Pixels to paint that may belong to someone else, such as a window, with rows `stride` pixels apart.
struct PixelRows {
    PixelRows() = default;
    PixelRows(Pixel* first, int width, int height, std::ptrdiff_t stride)
        : first(first), width(width), height(height), stride(stride) {}
    PixelRows(Bitmap& bitmap) : PixelRows(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width) {}

    Pixel* Row(int y) const { return first + y * stride; }
    PixelRect Bounds() const { return {0, 0, width, height}; }

    Pixel* first = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

}  // namespace pemmle
