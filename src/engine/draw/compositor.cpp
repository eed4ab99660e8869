#include "engine/draw/compositor.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace pemmle {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Color kLipShade{0.8f, 0.79f, 0.8f, 1};

/// How much of a pixel is covered, from 0 to 256, when its middle lies `depth` pixels inside an edge.
std::uint32_t Coverage(float depth) {
    return static_cast<std::uint32_t>(Clamp01(depth + 0.5f) * 256 + 0.5f);
}

Pixel Over(Pixel source, Pixel below) {
    // Most pixels of a frame are clear or solid, and need no arithmetic.
    if (source == 0) return below;
    if (source >> 24 == 0xFF) return source;
    return source + Scaled(below, 256 - (source >> 24));
}

Pixel Tinted(Pixel pixel, Pixel tint) {
    auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * ((tint >> shift & 0xFF) + 1) >> 8) << shift; };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

Pixel Greyed(Pixel pixel) {
    Pixel luma = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
    return (pixel & 0xFF000000) | luma * 0x010101;
}

/// The white that covers so much of a pixel.
constexpr Pixel White(std::uint32_t coverage) {
    return coverage * 0x01010101;
}

/// The colours of a bitmap, as a command samples them: a pixel and the one to its right. Those of a packed bitmap are
/// unpacked a short stretch of a row at a time, and the last few stretches kept: sampling an upright picture asks along
/// the same two rows, and a turned one crosses a row every pixel or two, where unpacking all of each would take many
/// times as long as drawing it. A stretch stays where it is until three others have been asked for since.
class SourceRows {
public:
    explicit SourceRows(const Bitmap* bitmap) : bitmap(bitmap) {}

    /// Column `x` of row `y`, and after it the next column if there is one.
    const Pixel* At(int y, int x) {
        if (!bitmap->IsPacked()) return bitmap->Row(y) + x;
        ++asked;
        const int left = x / kStretch * kStretch;
        const auto holds = [&](const Stretch& stretch) { return stretch.y == y && stretch.left == left; };
        if (auto kept = std::ranges::find_if(stretches, holds); kept != stretches.end()) {
            kept->lastAsked = asked;
            return kept->pixels.data() + (x - left);
        }
        Stretch& stretch = *std::ranges::min_element(stretches, {}, &Stretch::lastAsked);
        stretch.y = y;
        stretch.left = left;
        stretch.lastAsked = asked;
        bitmap->ReadRow(y, left, std::min(left + kStretch + 1, bitmap->width), stretch.pixels.data());
        return stretch.pixels.data() + (x - left);
    }

private:
    static constexpr int kStretch = 32;
    struct Stretch {
        int y = -1;
        int left = 0;
        std::uint64_t lastAsked = 0;
        std::array<Pixel, kStretch + 1> pixels;
    };

    const Bitmap* bitmap;
    std::array<Stretch, 4> stretches;
    std::uint64_t asked = 0;
};

/// A place along a side of a bitmap, in 256ths of its pixels from the middle of its first, within the bitmap.
int Fixed(float at, int length) {
    const float inside = std::clamp(at - 0.5f, 0.0f, length - 1.0f);
    return inside == inside ? static_cast<int>(inside * 256) : 0;  // nothing to read from a place that is no number
}

/// The colour between the pixels of two rows, each pointed at from the pixel left of `x`, mixed as far as the 256ths
/// of `x` and `y` say.
Pixel MixedAt(const Pixel* upper, const Pixel* lower, int x, int y) {
    const int next = x & 0xFF ? 1 : 0;
    return Mixed(Mixed(upper[0], upper[next], x & 0xFF), Mixed(lower[0], lower[next], x & 0xFF), y & 0xFF);
}

/// The same, of a coverage bitmap: each channel of a white pixel is its coverage, so mixing the one channel is mixing
/// them all.
Pixel MixedAt(const std::uint8_t* upper, const std::uint8_t* lower, int x, int y) {
    auto mixed = [](std::uint32_t a, std::uint32_t b, std::uint32_t amount) {
        return (a * (256 - amount) + b * amount) >> 8;
    };
    const int next = x & 0xFF ? 1 : 0;
    return White(mixed(mixed(upper[0], upper[next], x & 0xFF), mixed(lower[0], lower[next], x & 0xFF), y & 0xFF));
}

/// The bitmap's colour at a point, in its pixels from the top left corner.
Pixel Sample(const Bitmap& bitmap, SourceRows& rows, Vec2 at) {
    const int x = Fixed(at.x, bitmap.width);
    const int y = Fixed(at.y, bitmap.height);
    if (bitmap.IsCoverage()) {
        const std::uint8_t* upper = bitmap.CoverageRow(y >> 8) + (x >> 8);
        return MixedAt(upper, y & 0xFF ? upper + bitmap.width : upper, x, y);
    }
    const Pixel* upper = rows.At(y >> 8, x >> 8);
    return MixedAt(upper, y & 0xFF ? rows.At((y >> 8) + 1, x >> 8) : upper, x, y);
}

Vec2 MiddleOf(int x, int y) {
    return {x + 0.5f, y + 0.5f};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A rounded rectangle in a space whose units are `scale` pixels long.
class RoundedRect {
public:
    RoundedRect(const Rect& rect, float cornerRadius, Vec2 scale)
        : middle(rect.Center()),
          radius(std::max(0.0f, std::min({cornerRadius, rect.Width() / 2, rect.Height() / 2}))),
          straight(rect.Size() / 2 - Vec2{radius, radius}),
          scale(scale) {}

    /// How many pixels a point lies inside the edge; negative outside.
    float Depth(Vec2 point) const {
        Vec2 beyond = Vec2{std::abs(point.x - middle.x), std::abs(point.y - middle.y)} - straight;
        if (beyond.x <= kTiny || beyond.y <= kTiny) {
            return std::min((radius - beyond.x) * scale.x, (radius - beyond.y) * scale.y);
        }
        float length = Length(beyond);
        return (radius - length) * length / Length({beyond.x / scale.x, beyond.y / scale.y});
    }

    /// How deep a point lies below the top or bottom edge alone.
    float DepthAcross(float y) const { return (radius - (std::abs(y - middle.y) - straight.y)) * scale.y; }

    /// Whether a point that lies `rowDepth` below the top or bottom edge is farther from the sides, so that its
    /// depth is that.
    bool KeepsRowDepth(float x, float rowDepth) const {
        float beyond = std::abs(x - middle.x) - straight.x;
        return beyond <= kTiny && (radius - beyond) * scale.x >= rowDepth;
    }

    /// Across the middle of a row, as far as the sides allow, in units.
    float RowReach(float rowDepth) const { return straight.x + std::min(kTiny, radius - rowDepth / scale.x); }

    float MiddleX() const { return middle.x; }

private:
    static constexpr float kTiny = 1e-6f;

    Vec2 middle;
    float radius;
    Vec2 straight;
    Vec2 scale;
};

/// One edge of a triangle. It gives the same value, with the other sign, in the triangle on its other side, so that no
/// pixel along it is painted twice or missed.
struct Edge {
    Edge(Vec2 from, Vec2 to, float winding, bool outer) : outer(outer) {
        bool reversed = std::pair(from.y, from.x) > std::pair(to.y, to.x);
        start = reversed ? to : from;
        along = reversed ? from - to : to - from;
        sign = reversed ? -winding : winding;
        perPixel = 1 / Length(along);
    }

    /// Twice the area between the edge and a point; positive on the triangle's side.
    float Weight(Vec2 point) const { return Cross(along, point - start) * sign; }

    std::uint32_t Covers(float weight) const {
        if (outer) return Coverage(weight * perPixel);
        return weight > 0 || (weight == 0 && sign > 0) ? 256 : 0;
    }

    Vec2 start;
    Vec2 along;
    float sign;
    float perPixel;
    bool outer;  ///< no other triangle shares it, so it is smoothed
};

/// Paints one command row by row: its kind shades a span of pixels, which is then masked and laid over the frame.
class Brush {
public:
    Brush(const DrawCommand& command, const PixelRect& area, const PixelRows& frame)
        : command(command),
          area(area),
          frame(frame),
          toLocal(command.toPixels.Inverse()),
          scale(Length(command.toPixels.xAxis), Length(command.toPixels.yAxis)),
          tint(ToPixel(command.color)),
          buffer(area.Width()),
          span(buffer.data()),
          rows(command.bitmap.get()) {}

    void operator()(const BoxCommand& box) {
        bool upright = command.toPixels.xAxis.y == 0 && command.toPixels.yAxis.x == 0;
        if (upright && box.style == BoxStyle{.borderColor = box.style.borderColor}) return PaintPlainBox();
        PaintStyledBox(box.style);
    }

    void operator()(const SpriteCommand& sprite) {
        sprite.snapped ? CopySprite(*command.bitmap, sprite.part) : SampleSprite(*command.bitmap, sprite.part);
    }

    void operator()(const LineCommand& line) {
        std::vector<std::uint32_t> covered(area.Width());
        for (int y = area.top; y < area.bottom; ++y) {
            std::ranges::fill(covered, 0);
            for (std::size_t i = 0; i < line.points.size(); ++i) {
                CoverSegment(line.points[i ? i - 1 : 0], line.points[i], line.width / 2, y, covered.data());
            }
            std::ranges::transform(covered, span, [&](std::uint32_t amount) { return Scaled(tint, amount); });
            Lay(y, area.left, area.right);
        }
    }

    void operator()(const MeshCommand& mesh) {
        const std::vector<int>& indices = mesh.triangles;
        auto edgeAt = [&](std::size_t i) -> std::pair<int, int> {
            return std::minmax(indices[i], indices[i % 3 == 2 ? i - 2 : i + 1]);
        };
        std::vector<std::pair<int, int>> edges(indices.size() / 3 * 3);
        for (std::size_t i = 0; i < edges.size(); ++i) edges[i] = edgeAt(i);
        std::ranges::sort(edges);
        auto isOuter = [&](std::size_t i) { return std::ranges::equal_range(edges, edgeAt(i)).size() == 1; };

        for (std::size_t i = 0; i < edges.size(); i += 3) {
            PaintTriangle({mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]]},
                          {isOuter(i + 1), isOuter(i + 2), isOuter(i)});
        }
    }

private:
    /// On whole pixels, so that neighbours leave no seam, and never thinner than one.
    void PaintPlainBox() {
        PixelRect box = PixelRect::Nearest(command.toPixels.Bounds(command.rect));
        box = box.Union({box.left, box.top, box.left + 1, box.top + 1}).Intersection(area);
        if (box.Empty()) return;
        for (int y = box.top; y < box.bottom; ++y) {
            std::fill_n(span, box.Width(), tint);
            Lay(y, box.left, box.right);
        }
    }

    void PaintStyledBox(const BoxStyle& style) {
        RoundedRect outline(command.rect, style.radius, scale);
        float unit = std::min(scale.x, scale.y);
        float border = style.border * unit;
        float softness = style.softness * unit;
        Pixel borderColor = ToPixel(style.borderColor);
        Pixel lipColor = ToPixel((border > 0 ? style.borderColor : command.color) * kLipShade);
        // Beyond this depth there is nothing but the fill. Depths are only estimates under an uneven scale.
        float rim = std::max(border, softness) + 1;
        float trust = unit / std::max(scale.x, scale.y);

        bool upright = command.toPixels.xAxis.y == 0 && command.toPixels.yAxis.x == 0;
        for (int y = area.top; y < area.bottom; ++y) {
            PixelRun level = upright ? LevelPartOfRow(outline, y, style.lip) : PixelRun{};
            for (int x = area.left; x < area.right;) {
                Vec2 point = toLocal.Point(MiddleOf(x, y));
                float depth = outline.Depth(point);
                float face = style.lip > 0 ? outline.Depth(point - Vec2{0, style.lip}) : Clip::kFar;
                float inner = std::min(depth, face);
                // Where only the height matters, the pixels are all like the first.
                int run = x == level.left && level.right > x ? level.right - x : 1;

                // Far from every edge, the next pixels are sure to be the same.
                if (float clear = std::max(inner - rim, -depth - 1) * trust; clear >= 1) {
                    run = std::max(run, static_cast<int>(std::min<float>(clear, area.right - x)));
                    std::fill_n(span + (x - area.left), run, depth > 0 ? tint : 0);
                    x += run;
                    continue;
                }
                Pixel pixel = border > 0 ? Mixed(borderColor, tint, Coverage(inner - border)) : tint;
                pixel = Mixed(lipColor, pixel, Coverage(face));
                float fade = softness > 1 ? Clamp01(depth / softness) : 1;
                std::fill_n(span + (x - area.left), run,
                            Scaled(pixel, Coverage(depth) * (fade * fade * (3 - 2 * fade))));
                x += run;
            }
            Lay(y, area.left, area.right);
        }
    }

    struct PixelRun {
        int left = 0;
        int right = 0;
    };

    /// The pixels of row `y` of an upright box whose depths, and those of their lip, are those of the row's height,
    /// for they lie farther from the sides than from the top or the bottom.
    PixelRun LevelPartOfRow(const RoundedRect& outline, int y, float lip) const {
        float row = toLocal.Point(MiddleOf(area.left, y)).y;
        float rowDepth =
            lip > 0 ? std::max(outline.DepthAcross(row), outline.DepthAcross(row - lip)) : outline.DepthAcross(row);
        float reach = outline.RowReach(rowDepth);
        if (!(reach > 0)) return {};
        // The row's pixels from the middle out, as a first guess that the exact test below then narrows.
        float unitsPerPixel = toLocal.xAxis.x;
        float middle = (outline.MiddleX() - toLocal.origin.x) / unitsPerPixel - 0.5f;
        float half = reach / std::abs(unitsPerPixel);
        PixelRun run{std::max(area.left, static_cast<int>(std::ceil(middle - half))),
                     std::min(area.right, static_cast<int>(std::floor(middle + half)) + 1)};
        auto keeps = [&](int x) { return outline.KeepsRowDepth(toLocal.Point(MiddleOf(x, y)).x, rowDepth); };
        while (run.left < run.right && !keeps(run.left)) ++run.left;
        while (run.left < run.right && !keeps(run.right - 1)) --run.right;
        return run.right - run.left > 1 ? run : PixelRun{};
    }

    void CopySprite(const Bitmap& bitmap, const Rect& part) {
        Vec2 size{bitmap.width, bitmap.height};
        Vec2 corner = command.toPixels.Point(command.rect.Center()) - size / 2;
        PixelRect whole = PixelRect::Nearest({corner, corner});
        Rect placed{{whole.left, whole.top}, Vec2{whole.left, whole.top} + size};
        PixelRect shown = PixelRect::Nearest({placed.At({part.min.x, 1 - part.max.y}),  //
                                              placed.At({part.max.x, 1 - part.min.y})})
                              .Intersection(PixelRect::Nearest(placed))
                              .Intersection(area);
        if (shown.Empty()) return;
        if (bitmap.IsCoverage()) {
            // The tinted white of each amount, made once.
            std::array<Pixel, 256> tinted{};
            for (std::uint32_t amount = 0; amount < tinted.size(); ++amount)
                tinted[amount] = Tinted(White(amount), tint);
            for (int y = shown.top; y < shown.bottom; ++y) {
                const std::uint8_t* row = bitmap.CoverageRow(y - whole.top) + (shown.left - whole.left);
                std::transform(row, row + shown.Width(), span, [&](std::uint8_t amount) { return tinted[amount]; });
                Lay(y, shown.left, shown.right);
            }
            return;
        }
        for (int y = shown.top; y < shown.bottom; ++y) {
            bitmap.ReadRow(y - whole.top, shown.left - whole.left, shown.right - whole.left, span);
            Tint(shown.Width());
            Lay(y, shown.left, shown.right);
        }
    }

    void SampleSprite(const Bitmap& bitmap, const Rect& part) {
        if (toLocal.xAxis.y == 0 && toLocal.yAxis.x == 0) {
            return bitmap.IsCoverage() ? SampleUpright<CoverageRows>(bitmap, part)
                                       : SampleUpright<ColourRows>(bitmap, part);
        }
        // A turned picture is held as its pixels, which are read straight from their rows.
        if (bitmap.IsPacked() || bitmap.IsCoverage()) {
            return SampleTurned(bitmap, part, [&](Vec2 at) { return Sample(bitmap, rows, at); });
        }
        SampleTurned(bitmap, part, [&](Vec2 at) {
            const int x = Fixed(at.x, bitmap.width);
            const int y = Fixed(at.y, bitmap.height);
            const Pixel* upper = bitmap.Row(y >> 8) + (x >> 8);
            return MixedAt(upper, y & 0xFF ? upper + bitmap.width : upper, x, y);
        });
    }

    template <class Sampler>
    void SampleTurned(const Bitmap& bitmap, const Rect& part, const Sampler& sample) {
        const Rect& rect = command.rect;
        Rect shown{rect.At(part.min), rect.At(part.max)};
        Vec2 density{bitmap.width / rect.Width(), -bitmap.height / rect.Height()};
        Vec2 topLeft = rect.At({0, 1});
        for (int y = area.top; y < area.bottom; ++y) {
            // Elsewhere the pixels are clear, and laid over the frame they would change nothing.
            const auto [left, right] = ColumnsReached(shown, y);
            for (int x = left; x < right; ++x) {
                Vec2 point = toLocal.Point(MiddleOf(x, y));
                float depth = std::min(std::min(point.x - shown.min.x, shown.max.x - point.x) * scale.x,
                                       std::min(point.y - shown.min.y, shown.max.y - point.y) * scale.y);
                Pixel pixel = depth > -0.5f ? sample((point - topLeft) * density) : 0;
                span[x - left] = depth < 0.5f ? Scaled(pixel, Coverage(depth)) : pixel;
            }
            if (right <= left) continue;
            Tint(right - left);
            Lay(y, left, right);
        }
    }

    /// The columns of row `y` that lie less than a pixel and a half outside `shown`, in the command's own units. A
    /// turned picture's pixels beyond them lie farther than the half pixel over which its edge is smoothed, and so are
    /// clear; the margin leaves room for rounding.
    std::pair<int, int> ColumnsReached(const Rect& shown, int y) const {
        constexpr float kMargin = 1.5f;
        // Along the row, a pixel's middle moves by `step` in the command's units from `first`, the middle of column 0.
        const Vec2 first = toLocal.Point(MiddleOf(0, y));
        const Vec2 step = toLocal.xAxis;
        float from = static_cast<float>(area.left), to = static_cast<float>(area.right);
        auto keepWithin = [&](float start, float along, float low, float high) {
            if (along == 0) {
                if (!(start > low && start < high)) to = from;
                return;
            }
            const float one = (low - start) / along, other = (high - start) / along;
            from = std::max(from, std::floor(std::min(one, other)));
            to = std::min(to, std::ceil(std::max(one, other)) + 1);
        };
        keepWithin(first.x, step.x, shown.min.x - kMargin / scale.x, shown.max.x + kMargin / scale.x);
        keepWithin(first.y, step.y, shown.min.y - kMargin / scale.y, shown.max.y + kMargin / scale.y);
        if (!(to > from)) return {area.left, area.left};
        return {static_cast<int>(from), static_cast<int>(to)};
    }

    /// The rows of a coverage bitmap, as they are.
    struct CoverageRows {
        explicit CoverageRows(const Bitmap& bitmap, int, int) : bitmap(bitmap) {}
        const std::uint8_t* Row(int y) { return bitmap.CoverageRow(y); }
        const Bitmap& bitmap;
    };

    /// The rows of a bitmap of colours; those of a packed one unpacked from column `left` up to `right`, the last two
    /// kept, for an upright picture reads the same two rows all along a row of the frame and an enlarged one the same
    /// rows again in the next.
    struct ColourRows {
        ColourRows(const Bitmap& bitmap, int left, int right) : bitmap(bitmap), left(left), right(right) {
            if (bitmap.IsPacked()) {
                for (Kept& kept : rows) kept.pixels.resize(bitmap.width);
            }
        }
        const Pixel* Row(int y) {
            if (!bitmap.IsPacked()) return bitmap.Row(y);
            // The row asked for last is never the one to make way.
            const int kept = rows[0].y == y ? 0 : rows[1].y == y ? 1 : older;
            older = 1 - kept;
            if (rows[kept].y != y) {
                rows[kept].y = y;
                bitmap.ReadRow(y, left, right, rows[kept].pixels.data() + left);
            }
            return rows[kept].pixels.data();
        }

        struct Kept {
            int y = -1;
            std::vector<Pixel> pixels;
        };
        const Bitmap& bitmap;
        int left, right;
        std::array<Kept, 2> rows;
        int older = 0;
    };

    /// Samples as `SampleSprite` does, to the same pixels. Upright, each row of the frame lies across the same two rows
    /// of the bitmap and each column across the same two columns, so where those are and how deep inside the picture
    /// they lie is worked out once for each, and a packed bitmap unpacks each row that it reads once.
    template <class Rows>
    void SampleUpright(const Bitmap& bitmap, const Rect& part) {
        const Rect& rect = command.rect;
        const Rect shown{rect.At(part.min), rect.At(part.max)};
        const Vec2 density{bitmap.width / rect.Width(), -bitmap.height / rect.Height()};
        const Vec2 topLeft = rect.At({0, 1});
        struct Column {
            int at;
            float depth;
        };
        std::vector<Column> columns(area.Width());
        int left = bitmap.width, right = 0;
        for (int x = area.left; x < area.right; ++x) {
            const float point = toLocal.Point(MiddleOf(x, area.top)).x;
            Column& column = columns[x - area.left];
            column = {Fixed((point - topLeft.x) * density.x, bitmap.width),
                      std::min(point - shown.min.x, shown.max.x - point) * scale.x};
            left = std::min(left, column.at >> 8);
            right = std::max(right, (column.at >> 8) + 2);
        }
        Rows rows(bitmap, left, std::min(right, bitmap.width));
        for (int y = area.top; y < area.bottom; ++y) {
            const float point = toLocal.Point(MiddleOf(area.left, y)).y;
            const float rowDepth = std::min(point - shown.min.y, shown.max.y - point) * scale.y;
            const int at = Fixed((point - topLeft.y) * density.y, bitmap.height);
            const auto* upper = rows.Row(at >> 8);
            const auto* lower = at & 0xFF ? rows.Row((at >> 8) + 1) : upper;
            for (int x = 0; x < area.Width(); ++x) {
                const Column& column = columns[x];
                const float depth = std::min(column.depth, rowDepth);
                Pixel pixel =
                    depth > -0.5f ? MixedAt(upper + (column.at >> 8), lower + (column.at >> 8), column.at, at) : 0;
                span[x] = depth < 0.5f ? Scaled(pixel, Coverage(depth)) : pixel;
            }
            Tint(area.Width());
            Lay(y, area.left, area.right);
        }
    }

    /// Raises `covered` to what a segment with round ends covers of row `y`.
    void CoverSegment(Vec2 from, Vec2 to, float radius, int y, std::uint32_t* covered) const {
        float reach = radius + 1;
        float row = y + 0.5f;
        if (row < std::min(from.y, to.y) - reach || row > std::max(from.y, to.y) + reach) return;

        Vec2 along = to - from;
        auto xAtHeight = [&](float height) { return from.x + along.x * Clamp01((height - from.y) / along.y); };
        float oneEnd = along.y == 0 ? from.x : xAtHeight(row - reach);
        float otherEnd = along.y == 0 ? to.x : xAtHeight(row + reach);
        PixelRect near = PixelRect::Around({{std::min(oneEnd, otherEnd) - reach, y},  //
                                            {std::max(oneEnd, otherEnd) + reach, y}})
                             .Intersection(area);
        float lengthSquared = std::max(Dot(along, along), 1e-6f);
        for (int x = near.left; x < near.right; ++x) {
            Vec2 offset = MiddleOf(x, y) - from;
            float distance = Distance(offset, along * Clamp01(Dot(offset, along) / lengthSquared));
            covered[x - area.left] = std::max(covered[x - area.left], Coverage(radius - distance));
        }
    }

    /// `outer` tells, for each corner, whether the edge opposite it is on the mesh's outline.
    void PaintTriangle(const std::array<Vertex, 3>& corners, const std::array<bool, 3>& outer) {
        const auto& [a, b, c] = corners;
        float size = Cross(b.position - a.position, c.position - a.position);
        if (!std::isnormal(size)) return;
        float winding = size > 0 ? 1 : -1;
        Edge facingA(b.position, c.position, winding, outer[0]);
        Edge facingB(c.position, a.position, winding, outer[1]);
        Edge facingC(a.position, b.position, winding, outer[2]);
        Rect reach{a.position, a.position};
        for (const Vertex& corner : corners) reach = reach.Union({corner.position, corner.position});
        PixelRect box = PixelRect::Around(reach).Intersection(area);
        if (box.Empty()) return;

        bool oneColor = a.color == b.color && a.color == c.color;
        Pixel firstColor = ToPixel(a.color);
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                Vec2 point = MiddleOf(x, y);
                float weightB = facingB.Weight(point);
                float weightC = facingC.Weight(point);
                std::uint32_t amount =
                    std::min({facingA.Covers(facingA.Weight(point)), facingB.Covers(weightB), facingC.Covers(weightC)});
                Pixel& pixel = span[x - box.left] = 0;
                if (amount == 0) continue;

                float u = weightB / std::abs(size);
                float v = weightC / std::abs(size);
                auto blend = [&](float Color::*channel) {
                    return a.color.*channel * (1 - u - v) + b.color.*channel * u + c.color.*channel * v;
                };
                pixel = oneColor ? firstColor
                                 : ToPixel({blend(&Color::r), blend(&Color::g), blend(&Color::b), blend(&Color::a)});
                if (const Bitmap* bitmap = command.bitmap.get()) {
                    Vec2 uv = a.uv + (b.uv - a.uv) * u + (c.uv - a.uv) * v;
                    pixel = Tinted(Sample(*bitmap, rows, {uv.x * bitmap->width, (1 - uv.y) * bitmap->height}), pixel);
                }
                pixel = Scaled(pixel, amount);
            }
            Tint(box.Width());
            Lay(y, box.left, box.right);
        }
    }

    void Tint(int count) {
        if (tint == kWhite) return;
        std::transform(span, span + count, span, [by = tint](Pixel pixel) { return Tinted(pixel, by); });
    }

    void MaskCorners(int y, int left, int right) {
        const Clip& clip = command.clip;
        if (y > clip.rounded.min.y + clip.radius && y + 1 < clip.rounded.max.y - clip.radius) return;
        RoundedRect mask(clip.rounded, clip.radius, {1, 1});
        for (int x = left; x < right; ++x)
            span[x - left] = Scaled(span[x - left], Coverage(mask.Depth(MiddleOf(x, y))));
    }

    void MaskSector(int y, int left, int right) {
        Vec2 first = Direction(command.sector.start);
        Vec2 last = Direction(command.sector.start + command.sector.sweep);
        for (int x = left; x < right; ++x) {
            Vec2 offset = toLocal.Point(MiddleOf(x, y)) - command.rect.Center();
            float pastFirst = Cross(first, offset);
            float beforeLast = Cross(offset, last);
            float depth =
                command.sector.sweep > 180 ? std::max(pastFirst, beforeLast) : std::min(pastFirst, beforeLast);
            span[x - left] = Scaled(span[x - left], Coverage(depth * scale.x));
        }
    }

    /// Lays the span over row `y` of the frame, from `left` to `right`.
    void Lay(int y, int left, int right) {
        Pixel* end = span + (right - left);
        if (command.grey) std::transform(span, end, span, Greyed);
        if (command.clip.radius > 0) MaskCorners(y, left, right);
        if (command.sector.sweep < 360) MaskSector(y, left, right);
        Pixel* row = frame.Row(y) + left;
        std::transform(span, end, row, row, [](Pixel source, Pixel below) { return Over(source, below); });
    }

    const DrawCommand& command;
    PixelRect area;
    PixelRows frame;
    Affine toLocal;
    Vec2 scale;
    Pixel tint;
    std::vector<Pixel> buffer;
    Pixel* span;
    SourceRows rows;
};

}  // namespace

void Composite(const DrawCommand& command, const PixelRect& area, const PixelRows& frame) {
    PixelRect touched = command.bounds.Intersection(area);
    if (!touched.Empty()) std::visit(Brush(command, touched, frame), command.what);
}

}  // namespace pemmle
