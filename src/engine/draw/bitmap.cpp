/*
 * Converts rectangles to whole pixels, and cuts, pastes, resizes and packs bitmaps. Pixels live in
 * one of three vectors: colours, coverage or packed rows. `ForKind` picks the row access for the
 * first two, so one piece of code serves both, while packed bitmaps are read through `ReadRow` or
 * unpacked beforehand. `Packed` writes the row format that `ReadRow` decodes and `Stacked` joins
 * without decoding, so a change to that format touches all three.
 */
#include "engine/draw/bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace pemmle {
namespace {

/// Keeps far-off coordinates inside what an int holds, and makes something harmless of a NaN.
int Whole(float value) {
    constexpr float kLimit = 1e8f;
    // A NaN fails the comparison and becomes the lower limit. Without the limits, converting a
    // float that an int cannot hold would be undefined, and the width between two limits still
    // fits.
    return static_cast<int>(value > -kLimit ? std::min(value, kLimit) : -kLimit);
}

/// The source pixels that make up one pixel of a resized row.
struct Taps {
    int first = 0;
    // One for each source pixel from `first` on, adding up to 1.
    std::vector<float> weights;
};

/// Shrinking averages the area under each new pixel; enlarging interpolates.
Taps TapsFor(int index, int from, int to) {
    float step = static_cast<float>(from) / to;
    float middle = (index + 0.5f) * step;
    // At least one source pixel is covered, which makes enlarging blend neighbours. From 4 to 2
    // pixels, index 0 covers 0 to 2 with weights 0.5 and 0.5; from 2 to 4, index 1 covers 0.25 to
    // 1.25 with weights 0.75 and 0.25.
    float reach = std::max(step, 1.0f) / 2;
    float begin = std::max(middle - reach, 0.0f);
    float end = std::min(middle + reach, static_cast<float>(from));
    Taps taps{.first = static_cast<int>(begin)};
    for (int i = taps.first; i < end; ++i) {
        // Dividing by the clamped length keeps the sum at 1 at the borders too, so edges do not
        // darken.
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
    // A packed bitmap would count as colours here, though its `pixels` are empty, so callers deal
    // with packing first. Both calls must return the same type.
    return bitmap.IsCoverage() ? action(CoverageRows{}) : action(ColourRows{});
}

/// Resizes the rows and lays them down as columns, so that doing it twice resizes both ways.
template <class Kind>
Bitmap ResizeRowsIntoColumns(const Bitmap& source, int length) {
    using Element = typename Kind::Element;
    // Width and height trade places: the result is as wide as the source is high.
    Bitmap result = Kind::Make(source.height, length);
    for (int i = 0; i < length; ++i) {
        Taps taps = TapsFor(i, source.width, length);
        Element* column = Kind::Row(result, i);
        for (int y = 0; y < source.height; ++y) {
            const Element* in = Kind::Row(source, y) + taps.first;
            float sums[Kind::kCount];
            // Starting at a half makes the cut to a whole number below round to the nearest: 254.7
            // becomes 255.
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

// All four edges round the same way, so rectangles that share an edge still meet without a gap or
// an overlap.
PixelRect PixelRect::Nearest(const Rect& rect) {
    // A little over a half, so that an edge on a pixel's middle does not flicker with rounding errors.
    auto nearest = [](float value) { return Whole(std::floor(value + 0.51f)); };
    return {nearest(rect.min.x), nearest(rect.min.y), nearest(rect.max.x), nearest(rect.max.y)};
}

Bitmap Bitmap::Packed() const {
    if (isCoverage || IsPacked()) return *this;
    Bitmap result;
    result.width = width;
    result.height = height;
    result.rowStarts.reserve(static_cast<std::size_t>(height) + 1);
    const auto longest = static_cast<std::size_t>(width);
    std::vector<std::uint32_t> runs;
    for (int y = 0; y < height; ++y) {
        result.rowStarts.push_back(static_cast<std::uint32_t>(result.packed.size()));
        const Pixel* row = Row(y);
        runs.clear();
        // Stops as soon as the runs take as much room as the pixels. In a row 6 wide, two runs
        // take 4 words and are kept; three would take 6, so the pixels are stored instead. A
        // stored length equal to the width therefore always means plain pixels.
        for (int x = 0; x < width && runs.size() < longest;) {
            int end = x + 1;
            while (end < width && row[end] == row[x]) ++end;
            runs.push_back(row[x]);
            runs.push_back(static_cast<std::uint32_t>(end));
            x = end;
        }
        // A row as long as the bitmap is wide holds its pixels as they are.
        if (runs.size() < longest) {
            result.packed.insert(result.packed.end(), runs.begin(), runs.end());
        } else {
            result.packed.insert(result.packed.end(), row, row + width);
        }
    }
    // The extra entry lets the last row's length be found like any other's, and makes even a
    // bitmap without rows count as packed.
    result.rowStarts.push_back(static_cast<std::uint32_t>(result.packed.size()));
    result.packed.shrink_to_fit();
    return result;
}

Bitmap Bitmap::Stacked(const std::vector<Bitmap>& bands) {
    Bitmap result;
    if (bands.empty()) return result;
    result.width = bands.front().width;
    std::size_t words = 0;
    for (const Bitmap& band : bands) {
        // The widths must match because `ReadRow` tells plain rows from runs by comparing their
        // length with the bitmap's width.
        if (!band.IsPacked() || band.width != result.width) {
            throw std::invalid_argument("only packed bands of one width are stacked");
        }
        result.height += band.height;
        words += band.packed.size();
    }
    result.packed.reserve(words);
    result.rowStarts.reserve(static_cast<std::size_t>(result.height) + 1);
    for (const Bitmap& band : bands) {
        const auto offset = static_cast<std::uint32_t>(result.packed.size());
        // Row starts move by what is already stored: after a band of 10 words, starts 0 and 4
        // become 10 and 14. A band's own end is left out, since the next band starts there.
        for (int y = 0; y < band.height; ++y) result.rowStarts.push_back(offset + band.rowStarts[y]);
        result.packed.insert(result.packed.end(), band.packed.begin(), band.packed.end());
    }
    result.rowStarts.push_back(static_cast<std::uint32_t>(result.packed.size()));
    return result;
}

Bitmap Bitmap::Unpacked() const {
    if (!IsPacked()) return *this;
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) ReadRow(y, 0, width, result.Row(y));
    return result;
}

void Bitmap::ReadRow(int y, int left, int right, Pixel* out) const {
    if (!IsPacked()) {
        std::copy(Row(y) + left, Row(y) + right, out);
        return;
    }
    const std::uint32_t* first = packed.data() + rowStarts[y];
    const std::size_t length = rowStarts[y + 1] - rowStarts[y];
    // A row of runs is always shorter than the width, so this length marks plain pixels.
    if (length == static_cast<std::size_t>(width)) {
        std::copy(first + left, first + right, out);
        return;
    }
    // The first run that reaches past `left`.
    std::size_t run = 0;
    for (std::size_t count = length / 2; count > 0;) {
        const std::size_t half = count / 2;
        // Halves the runs still in question by their ends, which rise along the row. With ends 3,
        // 6 and 10 and `left` 6, the second run is passed over, as its end lies just outside it,
        // and the third is found.
        if (first[2 * (run + half) + 1] <= static_cast<std::uint32_t>(left)) {
            run += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    for (int x = left; x < right; ++run) {
        // The last run is cut at `right`, and the first is filled from `left` rather than from its
        // own start.
        const int end = std::min(static_cast<int>(first[2 * run + 1]), right);
        out = std::fill_n(out, end - x, first[2 * run]);
        x = end;
    }
}

Bitmap Bitmap::Cropped(const PixelRect& part) const {
    // A packed bitmap has no rows for `ForKind` to copy, so just the wanted part of each is
    // decoded. `part` is not clipped and must lie inside the bitmap.
    if (IsPacked()) {
        Bitmap result(part.Width(), part.Height());
        for (int y = 0; y < result.height; ++y) ReadRow(part.top + y, part.left, part.right, result.Row(y));
        return result;
    }
    return ForKind(*this, [&]<class Kind>(Kind) {
        Bitmap result = Kind::Make(part.Width(), part.Height());
        for (int y = 0; y < result.height; ++y) {
            std::copy_n(Kind::Row(*this, part.top + y) + part.left, result.width, Kind::Row(result, y));
        }
        return result;
    });
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    // Checked before any copying, because each kind keeps its rows in a different vector and the
    // other ones are empty.
    if (other.IsCoverage() != IsCoverage() || other.IsPacked() || IsPacked()) {
        throw std::invalid_argument("a bitmap of another kind cannot be pasted");
    }
    ForKind(*this, [&]<class Kind>(Kind) {
        for (int y = 0; y < other.height; ++y) {
            std::copy_n(Kind::Row(other, y), other.width, Kind::Row(*this, top + y) + left);
        }
    });
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    if (IsPacked()) return Unpacked().Resized(newWidth, newHeight);
    return ForKind(*this, [&]<class Kind>(Kind) {
        // Without source pixels there is nothing to average, so the result has the new size and is
        // all zero.
        if (Bytes() == 0) return Kind::Make(newWidth, newHeight);
        // Each pass resizes one direction and swaps the axes, so the second restores them: 100 x
        // 50 to 20 x 10 goes through 50 x 20.
        return ResizeRowsIntoColumns<Kind>(ResizeRowsIntoColumns<Kind>(*this, newWidth), newHeight);
    });
}

}  // namespace pemmle
