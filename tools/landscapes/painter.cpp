/*
 * Turns brush strokes into coloured shapes that pile up in one Svg, so a later stroke covers an
 * earlier one. Ground, props and water pass through Lit, which dims a daylight colour and fades it
 * by the current distance, while sky, mist and lamplight bypass it. Sky changes the stored light's
 * colours and sun, which Water, CloudBank and Peak read, so it has to run before them. Random
 * choices come from one seeded generator, so adding or moving a draw changes whatever is drawn
 * after it.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pemmle::landscapes {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kBleed = 60;       // Shapes overhang the picture so that no rounded corner shows.
constexpr double kHillDepth = 460;  // Nearer ground hides the rest, and every pixel painted costs loading time.
constexpr Colour kLamplight = 0xFFD77A;
constexpr Colour kSnow = 0xF4F9FF;
constexpr Colour kShade = 0x23306B;
constexpr Colour kWarmShade = 0x7A3430;

/// From 0 to 1. Sand and autumn leaves would turn grey in a blue haze or a green shadow, so they get warm ones.
double Warmth(Colour colour) {
    // A red channel 40 above the blue gives 0.5, and kWarmShade, with 122 against 48, gives 0.925.
    // Neutral and bluish colours clamp to 0.
    return std::clamp((colour.r - colour.b) / 80, 0.0, 1.0);
}

Shape Band(double top, double bottom) {
    return Box({-kBleed, top}, {kWidth + kBleed, bottom});
}

// The outline starts at the bottom left, follows the ridge in steps of 60 and returns along the
// bottom. Both bottom corners occur twice, the left one as the first and last point.
Shape Below(const Ridge& ridge, double bottom) {
    Shape shape{{{-kBleed, bottom}}, kSmooth};
    for (double x = -kBleed; x <= kWidth + kBleed; x += kBleed) shape.corners.push_back({x, ridge.At(x)});
    shape.corners.insert(shape.corners.end(), 2, {kWidth + kBleed, bottom});
    shape.corners.push_back({-kBleed, bottom});
    return shape;
}

Shape Sparkle(Point at, double size) {
    const double waist = size / 5;
    return {{{at.x, at.y - size},
             {at.x + waist, at.y - waist},
             {at.x + size, at.y},
             {at.x + waist, at.y + waist},
             {at.x, at.y + size},
             {at.x - waist, at.y + waist},
             {at.x - size, at.y},
             {at.x - waist, at.y - waist}}};
}

}  // namespace

double Ridge::At(double x) const {
    // y grows downwards, so subtracting lifts the line. The sine runs 2.3 times as fast as the
    // cosine, which keeps successive waves from being alike. With a swell of 100 the line at
    // crestX is about 112 above y, as 0.14 * sin(1) adds 0.118. The span must not be zero.
    const double angle = kTurn * (x - crestX) / span;
    return y - swell * (std::cos(angle) + 0.14 * std::sin(2.3 * angle + 1));
}

// Filter and shadow act on the colour as seen close by, and haze then covers the result, so at a
// distance of 1 only haze is left. A negative extraDistance pulls a stroke nearer.
Colour Painter::Lit(Colour colour, double extraDistance) const {
    const Colour haze = light.haze.Mix(light.horizon, 0.7 * Warmth(colour));
    // Snow, sails and whitewash catch what light there is.
    const double whiteness = std::pow(std::min({colour.r, colour.g, colour.b}) / 255, 2);
    // Pure white takes 30 percent of the darkness, so at night 0.54 becomes 0.162. A colour with
    // one empty channel takes all of it.
    const Colour near = Darkened(colour.Times(light.filter), light.darkness * (1 - 0.7 * whiteness));
    return near.Mix(haze, std::clamp(distance + extraDistance, 0.0, 1.0));
}

Colour Painter::Darkened(Colour colour, double share) const {
    return colour.Mix(light.shadow.Mix(kWarmShade, light.IsEvening() ? 0 : Warmth(colour)), share);
}

// Takes one number per call and can return either end. Points that need two draws are built in
// braces, which evaluate left to right; as function arguments the draws could swap between
// compilers, and one seed would give different pictures.
double Painter::Between(double low, double high) {
    // The standard fixes the generator's numbers, but not those of its distributions.
    return std::lerp(low, high, static_cast<double>(random()) / std::mt19937::max());
}

// Changes the painter's own copy of the light, so the cast and the shifted sun last for later
// strokes, and a second call would tint the sky again.
void Painter::Sky(Colour cast, double horizon) {
    const double share = light.IsEvening() ? 0.1 : 0.24;
    light.zenith = light.zenith.Mix(cast, share);
    light.midSky = light.midSky.Mix(cast, share / 2);
    light.sunAt.x += Between(-70, 50);
    svg.Blend({Band(0, horizon + 250)},
              {{0, light.zenith}, {horizon * 0.5, light.midSky}, {horizon * 0.94, light.horizon}});
    if (light.IsEvening()) Stars();
    Sun();
    const bool leftFirst = Between(0, 1) < 0.5;
    // The coin toss mirrors the three slots. Lower clouds are smaller: the slot at 700 gives
    // widths of 180 to 250, the one at 340 about 231 to 301.
    for (const Point slot : {Point{230, 340}, {850, 530}, {150, 700}}) {
        const Point base = {(leftFirst ? slot.x : kWidth - slot.x) + Between(-60, 60), slot.y + Between(-40, 40)};
        Cloud(base, Between(280, 350) - slot.y / 7);
    }
}

void Painter::Stars() {
    std::vector<Shape> stars;
    for (int star = 0; star < light.stars; ++star) {
        const Point at = {Between(0, kWidth), Between(20, light.IsNight() ? 860 : 380)};
        stars.push_back(star % 9 == 0 ? Sparkle(at, Between(9, 14)) : Sparkle(at, Between(4, 6)));
    }
    svg.Fill(stars, kSnow.Faded(0.75));
}

void Painter::Sun() {
    const auto [x, y] = light.sunAt;
    const double radius = light.sunRadius;
    for (const double halo : {2.3, 1.6}) {
        svg.Fill({Disc({x, y}, radius * halo)}, light.sun.Faded(light.IsNight() ? 0.06 : 0.15));
    }
    svg.Fill({Disc({x, y}, radius)}, light.sun);
    if (light.IsNight()) {
        // The spots have fixed offsets and reach about 47 from the centre, which fits the night
        // radius of 66 but not a much smaller moon.
        svg.Fill({Disc({x - 22, y - 16}, 14), Disc({x + 20, y + 22}, 17), Disc({x + 22, y - 28}, 8)},
                 light.sun.Mix(light.horizon, 0.16));
    }
}

void Painter::Cloud(Point base, double width) {
    const double unit = width / 10;
    const double side = Between(0, 1) < 0.5 ? unit : -unit;
    svg.Fill({Box({base.x - 4 * unit, base.y - 2 * unit}, {base.x + 4 * unit, base.y}),
              Disc({base.x - 4 * unit, base.y - unit}, unit), Disc({base.x + 4 * unit, base.y - unit}, unit),
              Disc({base.x - 1.2 * side, base.y - 2.2 * unit}, 2 * unit),
              Disc({base.x + 1.7 * side, base.y - 1.9 * unit}, 1.45 * unit)},
             light.cloud.Faded(light.IsNight() ? 0.22 : 0.42));
}

void Painter::Aurora() {
    if (!light.IsEvening()) return;
    const double strength = light.IsNight() ? 0.2 : 0.08;
    for (const auto& [hem, colour] :
         {std::pair{Ridge{470, 90, 150, 950}, Colour(0x8E8CFF)}, {Ridge{640, 80, 820, 1150}, Colour(0x4DF5B8)}}) {
        // Curtains of several heights on one hem are brightest along it.
        for (const double height : {230, 130, 55}) {
            // Hem points go to the back of the list and top points to the front, so the outline
            // runs along one edge and returns along the other without crossing itself. Rainbow and
            // Trail build their strips the same way.
            Shape curtain{{}, kSmooth};
            for (double x = -2 * kBleed; x <= kWidth + 2 * kBleed; x += kBleed) {
                curtain.corners.push_back({x, hem.At(x)});
                curtain.corners.insert(curtain.corners.begin(),
                                       {x, hem.At(x) - height * (0.8 + 0.2 * std::sin(x / 110))});
            }
            svg.Fill({curtain}, colour.Faded(strength * 0.7));
        }
    }
}

void Painter::Birds(Point around) {
    // Returns before any draw, so with the same seed the strokes that follow get other random
    // numbers at night than by day.
    if (light.IsNight()) return;
    std::vector<Shape> wings;
    for (const Point offset : {Point{0, 0}, {74, -38}, {118, 22}}) {
        const Point body = {around.x + offset.x, around.y + offset.y};
        const double reach = Between(20, 30);
        wings.push_back(Leaf(body, {body.x - reach, body.y - 10}, 5, 6));
        wings.push_back(Leaf(body, {body.x + reach, body.y - 13}, 5, -6));
    }
    svg.Fill(wings, light.shadow.Faded(0.5));
}

// Paints half rings from the outside in, from the right foot over the top to the left. Six stripes
// of 20 take up 120, so the radius must be larger: 500 ends at 380.
void Painter::Rainbow(Point centre, double radius) {
    if (light.IsEvening()) return;
    constexpr double kStripe = 20;
    constexpr int kSteps = 16;
    for (const Colour colour : {0xFF6F6F, 0xFFB45E, 0xFFF07A, 0x76E09A, 0x6FA8FF, 0xB08CF5}) {
        Shape arc{{}, kSmooth};
        for (int step = 0; step <= kSteps; ++step) {
            const Point way = {std::cos(kTurn / 2 * step / kSteps), -std::sin(kTurn / 2 * step / kSteps)};
            arc.corners.push_back({centre.x + radius * way.x, centre.y + radius * way.y});
            arc.corners.insert(arc.corners.begin(),
                               {centre.x + (radius - kStripe) * way.x, centre.y + (radius - kStripe) * way.y});
        }
        svg.Fill({arc}, colour.Faded(0.36));
        radius -= kStripe;
    }
}

void Painter::Mountains(std::initializer_list<Mountain> mountains, double foot, Colour rock) {
    for (const Mountain& mountain : mountains) Peak(mountain, foot, rock);
}

// The foot must lie below the summit. With a slope of 1 and a height of 400 the mountain ends 420
// to either side, as across is 1.05 there. The ledges step out past the straight flanks just below
// the shoulders.
void Painter::Peak(const Mountain& mountain, double foot, Colour rock) {
    const Point top = mountain.summit;
    const double height = foot - top.y;
    // A point on the face: across runs from -1 on the left flank to 1 on the right.
    const auto on = [&](double across, double down) {
        return Point{top.x + across * down * mountain.slope, top.y + down};
    };
    const double shoulder = height * Between(0.42, 0.55);
    const Point left = on(-1, shoulder);
    const Point right = on(1, shoulder * 1.2);
    const Point leftLedge = on(-1.14, shoulder * 1.06);
    const Point rightLedge = on(1.1, shoulder * 1.25);
    svg.Blend({{{top, right, rightLedge, on(1.05, height), on(-1.05, height), leftLedge, left}}},
              {{top.y, Lit(rock)}, {foot, Lit(rock, 0.24)}});
    // The left flank is straight only down to the shoulder. Deeper snow would leave a rim of rock
    // where the ledge steps out, so the depth is capped there.
    if (const double snow = std::min(mountain.snow, shoulder); snow > 0) {
        svg.Fill({{{top, on(1, snow), on(0.66, snow * 0.84), on(0.32, snow * 1.16), on(0.02, snow * 0.82),
                    on(-0.34, snow * 1.1), on(-0.66, snow * 0.78), on(-1, snow)}}},
                 Lit(kSnow, -0.3).Mix(light.cloud, 0.4));
    }
    const bool sunOnRight = light.sunAt.x > kWidth / 2;
    // Shade falls on the side away from the sun. It reuses the outline's own flank points, so it
    // ends exactly at the mountain's edge.
    const double side = sunOnRight ? -1 : 1;
    svg.Blend({{{top, sunOnRight ? left : right, sunOnRight ? leftLedge : rightLedge, on(1.05 * side, height),
                 on(-0.1 * side, height), on(0.26 * side, height * 0.62), on(-0.12 * side, height * 0.4),
                 on(0.22 * side, height * 0.22)}}},
              {{top.y, kShade.Faded(0.2)}, {foot, kShade.Faded(0.02)}});
}

void Painter::Hill(const Ridge& ridge, Colour ground) {
    // A near hill fills the picture to its bottom. A farther one stops 460 below its ridge, so
    // with a ridge at 900 something nearer has to cover the picture from 1360 down.
    const double bottom = distance < 0.15 ? kHeight + kBleed : ridge.y + kHillDepth;
    // Haze gathers in far valleys, while the ground in front darkens under the buttons.
    const Colour low = distance < 0.15 ? Darkened(Lit(ground), 0.28) : Lit(ground, 0.2);
    svg.Blend({Below(ridge, bottom)}, {{ridge.y - ridge.swell, Lit(ground)}, {ridge.y + 340, low}});
}

void Painter::Dune(const Ridge& ridge, Colour sand) {
    Hill(ridge, sand);
    const double start = ridge.crestX;
    Shape lee{{}, kSmooth};
    // Follows the ridge from crest to trough. The span must not be negative, or no point is added
    // and back() has nothing to return.
    for (double x = start; x <= start + ridge.span / 2; x += kBleed) lee.corners.push_back({x, ridge.At(x)});
    const double top = ridge.At(start);
    const Point end = lee.corners.back();
    lee.corners.insert(lee.corners.end(), {end,
                                           {start + 200, top + 250},
                                           {start - 260, top + 300},
                                           {start - 260, top + 300},
                                           {start + 130, top + 150},
                                           {start + 60, top + 50},
                                           {start, top}});
    Fill({lee}, Colour(0x8A3F45).Faded(0.22));
}

void Painter::Furrows(const Ridge& ridge, std::span<const Colour> crops) {
    constexpr int kRowsEachSide = 9;
    constexpr double kFarPitch = 62;
    constexpr double kNearPitch = 290;
    // Nineteen strips fan out from a pitch of 62 at the ridge to 290 at the bottom. They are 50
    // and 224 wide there, so gaps of 12 and 66 show the ground painted before.
    for (int row = -kRowsEachSide; row <= kRowsEachSide; ++row) {
        const double far = kWidth / 2 + row * kFarPitch;
        const double near = kWidth / 2 + row * kNearPitch;
        // Rows start at -9, so 9 is added to keep the index from wrapping. There must be at least
        // one crop.
        const Colour crop = crops[static_cast<size_t>(row + kRowsEachSide) % crops.size()];
        svg.Blend({{{{far - 25, ridge.At(far - 25)},
                     {far + 25, ridge.At(far + 25)},
                     {near + 112, kHeight + kBleed},
                     {near - 112, kHeight + kBleed}},
                    14}},
                  {{ridge.y, Lit(crop, 0.12)}, {kHeight, Darkened(Lit(crop), 0.2)}});
    }
}

void Painter::Trail(Point from, double bottom, Colour colour) {
    constexpr int kSteps = 14;
    Shape trail{{}, kSmooth};
    for (int step = 0; step <= kSteps; ++step) {
        const double along = static_cast<double>(step) / kSteps;
        // The power of 1.5 crowds the early steps together, as far ground looks: the first of 14
        // covers about 2 percent of the drop.
        const double y = std::lerp(from.y, bottom, std::pow(along, 1.5));
        // The sway grows with the path and ends at 190 * sin(9), about 78 right of the middle.
        const double x = std::lerp(from.x, kWidth / 2, along) + 190 * along * std::sin(along * 9);
        const double half = 10 + 170 * along * along;
        trail.corners.push_back({x + half, y});
        trail.corners.insert(trail.corners.begin(), {x - half, y});
    }
    Fill({trail}, colour);
}

void Painter::Water(double shore, Colour deep) {
    const Colour surface = Lit(deep).Mix(light.midSky, 0.25);
    svg.Blend({Band(shore, kHeight)}, {{shore, surface.Mix(light.horizon, 0.45)},
                                       {shore + 260, surface},
                                       {kHeight, Lit(deep).Mix(light.shadow, 0.45)}});
    std::vector<Shape> glitter;
    // The steps widen as the water comes nearer: 14, then about 31.6. Depth takes less than 37 off
    // the width, so even the smallest draw of 50 stays positive.
    for (double depth = 14; depth < 330; depth += 16 + depth / 9) {
        const Point at = {light.sunAt.x + Between(-32, 32), shore + depth};
        glitter.push_back(Oval(at, Between(50, 125) - depth / 9, 3.5 + depth / 110));
    }
    svg.Blend(glitter, {{shore, light.sun.Faded(0.75)}, {shore + 340, light.sun.Faded(0.1)}});
    std::vector<Shape> ripples;
    for (double y = shore + 40; y < kHeight; y += 30) {
        const Point at = {Between(0, kWidth), y};
        ripples.push_back(Oval(at, Between(30, 70) + (y - shore) / 12, 2.5 + (y - shore) / 260));
    }
    svg.Fill(ripples, light.cloud.Faded(0.18));
}

void Painter::CloudBank(double y, double puffRadius) {
    std::vector<Shape> puffs = {Band(y, y + kHillDepth)};
    // Puffs stand 1.25 radii apart. Even the smallest and lowest cover 0.63 radii to either side
    // at y, so the band's straight edge stays hidden. The radius must be above 0, or the loop
    // never ends.
    for (double x = 0; x < kWidth + puffRadius; x += puffRadius * 1.25) {
        const Point centre = {x, y + Between(-0.2, 0.4) * puffRadius};
        puffs.push_back(Disc(centre, puffRadius * Between(0.75, 1.2)));
    }
    const Colour under = light.haze.Mix(light.zenith, 0.55 - distance / 2);
    svg.Blend(puffs, {{y - puffRadius, light.cloud.Mix(under, 0.42 - distance / 3)}, {y + 240, under}});
}

void Painter::Mist(double top, double bottom) {
    const Colour mist = light.haze.Mix(light.horizon, 0.5);
    // The lower edge is the densest, so nearer ground has to cover it or it shows as a line.
    svg.Blend({Band(top, bottom)}, {{top, mist.Faded(0)}, {bottom, mist.Faded(0.75)}});
}

void Painter::Fill(const std::vector<Shape>& shapes, Colour colour) {
    svg.Fill(shapes, Lit(colour));
}

// A prop has its foot at the origin, y upwards and 100 as its full height. Only x takes the signed
// height, so -50 sends the corner {20, 100} to 10 left of the foot and 50 above it.
void Painter::Place(const Prop& prop, Point foot, double height) {
    const double scale = std::abs(height) / 100;
    // Pieces are copied, so the caller's prop stays unscaled and can be placed again.
    for (Piece piece : prop) {
        for (Shape& shape : piece.shapes) {
            shape.rounding *= scale;
            for (Point& corner : shape.corners) corner = {foot.x + corner.x * height / 100, foot.y - corner.y * scale};
        }
        // A lit lamp skips Lit, so neither darkness nor distance dims it.
        svg.Fill(piece.shapes, piece.isLamp && light.IsEvening() ? kLamplight : Lit(piece.colour));
    }
}

void Painter::Row(const Prop& prop, const Ridge& ridge, Range xs, int count, double height) {
    for (int i = 0; i < count; ++i) {
        // A prop keeps to the middle 70 percent of its slot, so neighbours stand at least 0.3
        // slots apart.
        const double x = std::lerp(xs.from, xs.to, (i + Between(0.15, 0.85)) / count);
        // Sinking the foot a little below the ridge keeps a slope from leaving one side in the
        // air.
        const Point foot = {x, ridge.At(x) + height * Between(0.03, 0.14)};
        Place(prop, foot, height * Between(0.72, 1.15));
    }
}

void Painter::Scatter(const std::vector<Prop>& props, Range ys, int count, double height) {
    double across = Between(0, 1);
    for (int i = 0; i < count; ++i) {
        // Steps of the golden ratio spread things evenly without looking regular.
        across = std::fmod(across + std::numbers::phi + Between(-0.06, 0.06), 1);
        // Four props get 0, 0.25, 0.5 and 0.75. ys.from has to be the far edge, so that nearer and
        // taller props are painted over the ones behind. The list of props must not be empty.
        const double near = static_cast<double>(i) / count;
        Place(props[static_cast<size_t>(i) % props.size()], {across * kWidth, std::lerp(ys.from, ys.to, near)},
              height * (0.55 + 0.45 * near));
    }
}

void Painter::Flurry(Colour colour, int count) {
    std::vector<Shape> flakes;
    for (int flake = 0; flake < count; ++flake) {
        const Point at = {Between(0, kWidth), Between(200, kHeight)};
        flakes.push_back(Disc(at, Between(4, 8)));
    }
    // Mixing the plain colour back in halves what light and distance did to it.
    svg.Fill(flakes, Lit(colour).Mix(colour, 0.5).Faded(0.65));
}

void Painter::Fireflies() {
    if (!light.IsEvening()) return;
    // Two lists put the halos under the sparks, even where flies overlap.
    std::vector<Shape> halos, sparks;
    for (int fly = 0; fly < 16; ++fly) {
        const Point at = {Between(0, kWidth), Between(1280, 1860)};
        halos.push_back(Disc(at, 14));
        sparks.push_back(Disc(at, 4));
    }
    svg.Fill(halos, kLamplight.Faded(0.14));
    svg.Fill(sparks, kLamplight);
}

}  // namespace pemmle::landscapes
