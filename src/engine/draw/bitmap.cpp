#include "engine/draw/bitmap.h"

namespace pemmle {
namespace {

/// Keeps far-off coordinates inside what an int holds, and makes something harmless of a NaN.
int Whole(float value) {
    constexpr float kLimit = 1e8f;
    return static_cast<int>(value > -kLimit ? std::min(value, kLimit) : -kLimit);
}

/// The source pixels that make up one pixel of a resized row.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// Shrinking averages the area under each new pixel; enlarging interpolates.
Taps TapsFor(int index, int from, int to) {
    float step = static_cast<float>(from) / to;
    float middle = (index + 0.5f) * step;
    float reach = std::max(step, 1.0f) / 2;
    float begin = std::max(middle - reach, 0.0f);
    float end = std::min(middle + reach, static_cast<float>(from));
    Taps taps{.first = static_cast<int>(begin)};
    for (int i = taps.first; i < end; ++i) {
        taps.weights.push_back((std::min(end, i + 1.0f) - std::max<float>(begin, i)) / (end - begin));
    }
    return taps;
}

/// Resizes the rows and lays them down as columns, so that doing it twice resizes both ways.
Bitmap ResizeRowsIntoColumns(const Bitmap& source, int length) {
    Bitmap result(source.height, length);
    for (int i = 0; i < length; ++i) {
        Taps taps = TapsFor(i, source.width, length);
        for (int y = 0; y < source.height; ++y) {
            const Pixel* in = source.Row(y) + taps.first;
            float sums[4] = {0.5f, 0.5f, 0.5f, 0.5f};
            for (float weight : taps.weights) {
                for (int c = 0; c < 4; ++c) sums[c] += weight * static_cast<float>(*in >> 8 * c & 0xFF);
                ++in;
            }
            for (int c = 0; c < 4; ++c) result.Row(i)[y] |= static_cast<Pixel>(sums[c]) << 8 * c;
        }
    }
    return result;
}

}  // namespace

PixelRect PixelRect::Around(const Rect& rect) {
    return {Whole(std::floor(rect.min.x)), Whole(std::floor(rect.min.y)), Whole(std::ceil(rect.max.x)),
            Whole(std::ceil(rect.max.y))};
}

PixelRect PixelRect::Nearest(const Rect& rect) {
    // A little over a half, so that an edge on a pixel's middle does not flicker with rounding errors.
    auto nearest = [](float value) { return Whole(std::floor(value + 0.51f)); };
    return {nearest(rect.min.x), nearest(rect.min.y), nearest(rect.max.x), nearest(rect.max.y)};
}

Bitmap Bitmap::Cropped(const PixelRect& part) const {
    Bitmap result(part.Width(), part.Height());
    for (int y = 0; y < result.height; ++y) std::copy_n(Row(part.top + y) + part.left, result.width, result.Row(y));
    return result;
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) std::copy_n(other.Row(y), other.width, Row(top + y) + left);
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    if (pixels.empty()) return {newWidth, newHeight};
    return ResizeRowsIntoColumns(ResizeRowsIntoColumns(*this, newWidth), newHeight);
}

}  // namespace pemmle
