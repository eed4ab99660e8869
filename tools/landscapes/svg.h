// Colours, shapes and a writer for the small part of SVG that the game's picture reader draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pemmle::landscapes {

constexpr double kWidth = 1080;
constexpr double kHeight = 1920;

struct Colour {
    constexpr Colour(std::uint32_t rgb = 0) : r(rgb >> 16 & 255), g(rgb >> 8 & 255), b(rgb & 255) {}

    Colour Mix(Colour other, double share) const;
    Colour Times(Colour filter) const;
    Colour Faded(double opacity) const;
    /// "RRGGBB".
    std::string Hex() const;

    double r, g, b;
    double alpha = 1;
};

struct Point {
    double x = 0;
    double y = 0;
};

/// A rounding so large that a shape's corners melt into one curve.
constexpr double kSmooth = 1000;

/// A closed polygon whose corners are rounded off over the given length.
struct Shape {
    std::vector<Point> corners;
    double rounding = 0;
};

Shape Box(Point corner, Point opposite, double rounding = 0);
Shape Oval(Point centre, double radiusX, double radiusY);
Shape Disc(Point centre, double radius);
/// A straight stroke that tapers from one width to another.
Shape Limb(Point from, Point to, double fromWidth, double toWidth);
/// A stroke that is pointed at both ends and bows to one side.
Shape Leaf(Point from, Point to, double width, double bow);

struct Stop {
    double y;
    Colour colour;
};

/// A picture, painted from back to front. Shapes filled in one call merge into one area.
class Svg {
public:
    void Fill(const std::vector<Shape>& shapes, Colour colour);
    /// Fills with a vertical gradient; the stops run from top to bottom.
    void Blend(const std::vector<Shape>& shapes, const std::vector<Stop>& stops);
    std::string Text() const;

private:
    std::string gradients;
    std::string paths;
    int gradientCount = 0;
};

}  // namespace pemmle::landscapes
