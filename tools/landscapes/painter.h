// The brushes that landscapes are painted with: sky, mountains, hills, water and props, all in one light.
#pragma once

#include <random>
#include <span>

#include "light.h"
#include "props.h"

namespace pemmle::landscapes {

/// A gently rolling line across the picture.
struct Ridge {
    double y;
    double swell = 0;    ///< How far it rises and falls.
    double crestX = 0;   ///< Where it is highest.
    double span = 1200;  ///< From one crest to the next.

    double At(double x) const;
};

struct Mountain {
    Point summit;
    double slope = 1;  ///< Half its width for each unit of height.
    double snow = 0;   ///< How far the snow reaches down from the summit.
};

struct Range {
    double from, to;
};

/// Paints from back to front. Colours are given as they look close by in daylight.
class Painter {
public:
    Painter(const Light& light, unsigned seed) : light(light), random(seed) {}

    /// Sets how far away the following strokes are, from 0 (in front) to 1 (lost in the haze).
    void Distance(double value) { distance = value; }

    /// Gradient, stars, sun or moon, and clouds. The cast gives each land a sky of its own.
    void Sky(Colour cast, double horizon = 1100);
    /// Northern lights, in the evening only.
    void Aurora();
    void Birds(Point around);
    void Rainbow(Point centre, double radius);

    void Mountains(std::initializer_list<Mountain> mountains, double foot, Colour rock);
    void Hill(const Ridge& ridge, Colour ground);
    /// A hill with a shaded lee side.
    void Dune(const Ridge& ridge, Colour sand);
    /// Rows of a crop that fan out from a ridge towards the viewer.
    void Furrows(const Ridge& ridge, std::span<const Colour> crops);
    /// A path or stream that winds down from a point, widening as it comes near.
    void Trail(Point from, double bottom, Colour colour);
    void Water(double shore, Colour deep);
    void CloudBank(double y, double puffRadius);
    void Mist(double top, double bottom);

    void Fill(const std::vector<Shape>& shapes, Colour colour);
    /// Fills with a colour that no light or distance dims.
    void Glow(const std::vector<Shape>& shapes, Colour colour) { svg.Fill(shapes, colour); }
    /// Stands a prop on a point; a negative height turns it to face the other way.
    void Place(const Prop& prop, Point foot, double height);
    void Row(const Prop& prop, const Ridge& ridge, Range xs, int count, double height);
    /// Strews props between two heights, smaller towards the back.
    void Scatter(const std::vector<Prop>& props, Range ys, int count, double height);
    /// Snowflakes, petals or leaves in the air.
    void Flurry(Colour colour, int count);
    /// In the evening only.
    void Fireflies();

    std::string Text() const { return svg.Text(); }

private:
    Colour Lit(Colour colour, double extraDistance = 0) const;
    Colour Darkened(Colour colour, double share) const;
    double Between(double low, double high);
    void Stars();
    void Sun();
    void Cloud(Point base, double width);
    void Peak(const Mountain& mountain, double foot, Colour rock);

    Light light;
    std::mt19937 random;
    Svg svg;
    double distance = 0;
};

}  // namespace pemmle::landscapes
