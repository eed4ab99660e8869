/*
 * Turns shapes, which are lists of corners with one rounding, into the text of an SVG picture. The
 * builders make corner lists, and Outline converts each to path data whose corners are quadratic
 * curves. Fill and Blend append one path element per call, so the order of calls is the order of
 * painting. Blend also collects a gradient definition, and Text finally wraps both collections
 * into a document.
 */
#include "svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pemmle::landscapes {
namespace {

std::string Coordinates(Point point) {
    return fmt::format("{} {}", std::lround(point.x), std::lround(point.y));
}

/// The point where the curve of a rounded corner meets the side that leads to a neighbour.
Point Shoulder(Point corner, Point neighbour, double rounding) {
    // At most half of a side goes to each of its two corners, so their curves can meet but not
    // cross. On a side of 100, a rounding of 16 gives a share of 0.16. The lower bound on the
    // length avoids a division by zero for doubled corners, whose shoulder is the corner itself.
    const double length = std::hypot(neighbour.x - corner.x, neighbour.y - corner.y);
    const double share = std::min(0.5, rounding / std::max(length, 1e-9));
    return {std::lerp(corner.x, neighbour.x, share), std::lerp(corner.y, neighbour.y, share)};
}

/// Shapes that overlap in one path only merge when they all wind the same way.
std::vector<Point> Clockwise(std::vector<Point> corners) {
    // The sum is twice the signed area. With y growing downwards it is positive for clockwise
    // corners: the square {0, 0}, {10, 0}, {10, 10}, {0, 10} gives 200.
    double area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point next = corners[(i + 1) % corners.size()];
        area += corners[i].x * next.y - next.x * corners[i].y;
    }
    if (area < 0) std::ranges::reverse(corners);
    return corners;
}

std::string Outline(const Shape& shape) {
    const auto corners = Clockwise(shape.corners);
    const size_t count = corners.size();
    std::string data;
    std::string pen;
    for (size_t i = 0; i < count; ++i) {
        const auto entry = Coordinates(Shoulder(corners[i], corners[(i + count - 1) % count], shape.rounding));
        // The comparison uses the rounded text, so sides that vanish on the whole-unit grid are
        // left out. The pen is empty at first, so the path does begin with M.
        if (entry != pen) data += (i == 0 ? "M" : "L") + entry;
        pen = Coordinates(Shoulder(corners[i], corners[(i + 1) % count], shape.rounding));
        if (pen != entry) data += fmt::format("Q{} {}", Coordinates(corners[i]), pen);
    }
    return data + "Z";
}

std::string PathElement(const std::vector<Shape>& shapes, const std::string& paint) {
    std::string data;
    for (const Shape& shape : shapes) data += Outline(shape);
    return fmt::format("<path {} d=\"{}\"/>\n", paint, data);
}

std::string Opacity(const char* attribute, Colour colour) {
    return colour.alpha < 1 ? fmt::format(" {}=\"{:.2f}\"", attribute, colour.alpha) : "";
}

}  // namespace

// The result keeps the alpha of this colour and ignores that of the other.
Colour Colour::Mix(Colour other, double share) const {
    Colour mixed = *this;
    mixed.r = std::lerp(r, other.r, share);
    mixed.g = std::lerp(g, other.g, share);
    mixed.b = std::lerp(b, other.b, share);
    return mixed;
}

Colour Colour::Times(Colour filter) const {
    Colour filtered = *this;
    filtered.r *= filter.r / 255;
    filtered.g *= filter.g / 255;
    filtered.b *= filter.b / 255;
    return filtered;
}

Colour Colour::Faded(double opacity) const {
    Colour faded = *this;
    faded.alpha *= opacity;
    return faded;
}

std::string Colour::Hex() const {
    // Channels must lie between 0 and 255, or the result is no longer six digits.
    return fmt::format("{:02X}{:02X}{:02X}", std::lround(r), std::lround(g), std::lround(b));
}

Shape Box(Point corner, Point opposite, double rounding) {
    return {{corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}}, rounding};
}

Shape Oval(Point centre, double radiusX, double radiusY) {
    constexpr int kSides = 8;
    constexpr double kHalfStep = std::numbers::pi / kSides;
    // The curve touches the middle of each side, so the corners lie outside the radius.
    const double reach = 1 / std::cos(kHalfStep);
    Shape oval{{}, kSmooth};
    for (int side = 0; side < kSides; ++side) {
        // The half step puts the middles of four sides on the axes, so the oval reaches exactly
        // its radii there. For a radius of 100 the first corner is at 100 across and 41 down.
        const double angle = (2 * side + 1) * kHalfStep;
        oval.corners.push_back(
            {centre.x + reach * radiusX * std::cos(angle), centre.y + reach * radiusY * std::sin(angle)});
    }
    return oval;
}

Shape Disc(Point centre, double radius) {
    return Oval(centre, radius, radius);
}

namespace {

/// A point along the line between two others, moved sideways off it.
Point Beside(Point from, Point to, double share, double offset) {
    // The two points must differ, as the length is a divisor. A positive offset goes to the right
    // as seen when walking from the first point to the second.
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    return {std::lerp(from.x, to.x, share) - offset * (to.y - from.y) / length,
            std::lerp(from.y, to.y, share) + offset * (to.x - from.x) / length};
}

}  // namespace

Shape Limb(Point from, Point to, double fromWidth, double toWidth) {
    return {{Beside(from, to, 0, fromWidth / 2), Beside(from, to, 1, toWidth / 2), Beside(from, to, 1, -toWidth / 2),
             Beside(from, to, 0, -fromWidth / 2)}};
}

// The bow shifts both edges the same way and so bends the leaf: width 60 and bow 10 put them at 40
// and -20.
Shape Leaf(Point from, Point to, double width, double bow) {
    // A doubled corner stays sharp however round the others are.
    return {{from, from, Beside(from, to, 0.3, bow + width / 2), Beside(from, to, 0.7, bow + width / 2), to, to,
             Beside(from, to, 0.7, bow - width / 2), Beside(from, to, 0.3, bow - width / 2)},
            kSmooth};
}

void Svg::Fill(const std::vector<Shape>& shapes, Colour colour) {
    paths += PathElement(shapes, fmt::format("fill=\"#{}\"{}", colour.Hex(), Opacity("opacity", colour)));
}

void Svg::Blend(const std::vector<Shape>& shapes, const std::vector<Stop>& stops) {
    // Needs at least one stop, and the first and last must differ in y, since their distance is
    // the divisor for the offsets.
    const double top = stops.front().y;
    const double bottom = stops.back().y;
    gradients +=
        fmt::format(R"(<linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="0" y1="{:.0f}" x2="0" y2="{:.0f}">)",
                    ++gradientCount, top, bottom);
    for (const Stop& stop : stops) {
        gradients += fmt::format(R"(<stop offset="{:.3f}" stop-color="#{}"{}/>)", (stop.y - top) / (bottom - top),
                                 stop.colour.Hex(), Opacity("stop-opacity", stop.colour));
    }
    gradients += "</linearGradient>\n";
    // Uses the number that was just given to the gradient above, so the count must not change in
    // between.
    paths += PathElement(shapes, fmt::format("fill=\"url(#g{})\"", gradientCount));
}

std::string Svg::Text() const {
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<defs>\n{2}</defs>\n{3}</svg>\n",
        std::lround(kWidth), std::lround(kHeight), gradients, paths);
}

}  // namespace pemmle::landscapes
