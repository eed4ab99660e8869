/*
 * Reads colours from text and builds, bounds and inverts 2D transforms. Colour text is tried as a
 * colour with an alpha suffix, then as hex, then as a palette name; failure gives nullopt. Nothing
 * here keeps state between calls.
 */
#include "engine/core/math.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/core/strings.h"

namespace pemmle {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 12> kNamedColors{{
    {"white", Colors::kWhite},
    {"black", Colors::kBlack},
    {"clear", Colors::kClear},
    {"ink", Colors::kInk},
    {"paper", Colors::kPaper},
    {"sand", Colors::kSand},
    {"cream", Colors::kCream},
    {"slate", Colors::kSlate},
    {"green", Colors::kGreen},
    {"coral", Colors::kCoral},
    {"gold", Colors::kGold},
    {"blue", Colors::kBlue},
}};

std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    if (error != std::errc{} || end != digits.end()) return std::nullopt;
    if (digits.size() == 6) return Color::FromRgb(value);
    // The last byte is alpha: FF000080 gives FF0000 with alpha 128/255, about 0.5.
    if (digits.size() == 8) return Color::FromRgb(value >> 8).WithAlpha(static_cast<float>(value & 0xFF) / 255);
    return std::nullopt;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    text = Trim(text);
    if (auto slash = text.find('/'); slash != text.npos) {
        auto color = Parse(text.substr(0, slash));
        auto alpha = ParseNumber<float>(text.substr(slash + 1));
        if (!color || !alpha) return std::nullopt;
        // Replaces any alpha from the hex digits, unclamped: "#FF000080/1" is opaque.
        return color->WithAlpha(*alpha);
    }
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, color] : kNamedColors) {
        if (EqualsIgnoringCase(name, text)) return color;
    }
    return std::nullopt;
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    Vec2 x = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is x turned a quarter anticlockwise: at 90 degrees, (0, 1) and (-1, 0) before
    // scaling.
    return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    Vec2 center = Point(rect.Center());
    Vec2 half = rect.Size() / 2;
    // Absolute values keep min from passing max when turned or mirrored: a 2 by 4 box at 90
    // degrees reaches (2, 1).
    Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
               std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Also catches subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set above, so that `origin` maps back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace pemmle
