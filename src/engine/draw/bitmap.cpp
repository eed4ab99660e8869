#include "engine/draw/bitmap.h"

#include <stdexcept>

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

// Where the rows of each kind of bitmap lie, and how many channels a pixel has.
struct ColourRows {
    using Element = Pixel;
    static constexpr int kCount = 4;
    static Pixel* Row(Bitmap& bitmap, int y) { return bitmap.Row(y); }
    static const Pixel* Row(const Bitmap& bitmap, int y) { return bitmap.Row(y); }
    static Bitmap Make(int width, int height) { return {width, height}; }
};
struct CoverageRows {
    using Element = std::uint8_t;
    static constexpr int kCount = 1;
    static std::uint8_t* Row(Bitmap& bitmap, int y) { return bitmap.CoverageRow(y); }
    static const std::uint8_t* Row(const Bitmap& bitmap, int y) { return bitmap.CoverageRow(y); }
    static Bitmap Make(int width, int height) { return Bitmap::Coverage(width, height); }
};

/// Calls `action` with the rows of the bitmap's kind.
template <class Action>
decltype(auto) ForKind(const Bitmap& bitmap, Action&& action) {
    return bitmap.IsCoverage() ? action(CoverageRows{}) : action(ColourRows{});
}

/// Resizes the rows and lays them down as columns, so that doing it twice resizes both ways.
template <class Kind>
Bitmap ResizeRowsIntoColumns(const Bitmap& source, int length) {
    using Element = typename Kind::Element;
    Bitmap result = Kind::Make(source.height, length);
    for (int i = 0; i < length; ++i) {
        Taps taps = TapsFor(i, source.width, length);
        Element* column = Kind::Row(result, i);
        for (int y = 0; y < source.height; ++y) {
            const Element* in = Kind::Row(source, y) + taps.first;
            float sums[Kind::kCount];
            std::fill_n(sums, Kind::kCount, 0.5f);
            for (float weight : taps.weights) {
                for (int c = 0; c < Kind::kCount; ++c) sums[c] += weight * static_cast<float>(*in >> 8 * c & 0xFF);
                ++in;
            }
            Element value = 0;
            for (int c = 0; c < Kind::kCount; ++c) value |= static_cast<Element>(static_cast<Pixel>(sums[c]) << 8 * c);
            column[y] = value;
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
    return ForKind(*this, [&]<class Kind>(Kind) {
        Bitmap result = Kind::Make(part.Width(), part.Height());
        for (int y = 0; y < result.height; ++y) {
            std::copy_n(Kind::Row(*this, part.top + y) + part.left, result.width, Kind::Row(result, y));
        }
        return result;
    });
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    if (other.IsCoverage() != IsCoverage()) throw std::invalid_argument("a bitmap of another kind cannot be pasted");
    ForKind(*this, [&]<class Kind>(Kind) {
        for (int y = 0; y < other.height; ++y) {
            std::copy_n(Kind::Row(other, y), other.width, Kind::Row(*this, top + y) + left);
        }
    });
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    return ForKind(*this, [&]<class Kind>(Kind) {
        if (Bytes() == 0) return Kind::Make(newWidth, newHeight);
        return ResizeRowsIntoColumns<Kind>(ResizeRowsIntoColumns<Kind>(*this, newWidth), newHeight);
    });
}

}  // namespace pemmle
