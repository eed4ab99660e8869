// The times of day. A landscape names its daylight colours, and the light turns them into its own.
#pragma once

#include <array>
#include <string_view>

#include "svg.h"

namespace pemmle::landscapes {

struct Light {
    std::string_view name;
    Colour zenith, midSky, horizon;
    Colour sun;
    Point sunAt;
    double sunRadius;
    Colour cloud;
    Colour filter;    ///< Multiplies every daylight colour.
    Colour shadow;    ///< What the nearest things sink towards.
    double darkness;  ///< How far they sink, from 0 to 1.
    Colour haze;      ///< What the farthest things fade into.
    int stars;

    /// Lamps and windows are lit once the stars are out.
    constexpr bool IsEvening() const { return stars > 0; }
    /// Under a sky full of stars the moon stands in for the sun.
    constexpr bool IsNight() const { return stars > 50; }
};

// clang-format off
//                          name       zenith    mid sky   horizon   sun       sun at      radius cloud    filter    shadow    dark  haze      stars
inline constexpr Light kMorning = {"morning", 0x3A94E0, 0x86BDDD, 0xF6E2BC, 0xFFF5D2, {770, 800}, 112, 0xFFFFFF, 0xFFFFFF, 0x12464E, 0.10, 0xA3C4DE, 0};
inline constexpr Light kNoon =    {"noon",    0x1479CF, 0x3FB0DE, 0xB0EBE2, 0xFFFBE0, {270, 430},  78, 0xFFFFFF, 0xFFFFEC, 0x0F4F48, 0.02, 0x8ACFD8, 0};
inline constexpr Light kGolden =  {"golden",  0x4C78C4, 0xE6A294, 0xFFD488, 0xFFF3C4, {320, 790}, 128, 0xFFE9CF, 0xFFE8D8, 0x3C3470, 0.18, 0xE2A49E, 0};
inline constexpr Light kDusk =    {"dusk",    0x47459C, 0xA0709F, 0xFFAE88, 0xFFF0CB, {760, 870}, 108, 0xFFD3D6, 0xF8C0DC, 0x29236E, 0.52, 0xC383A6, 14};
inline constexpr Light kNight =   {"night",   0x0D1740, 0x1F3A78, 0x4C7DB0, 0xF6F3DA, {800, 440},  66, 0x7F9BD2, 0x9CB8FA, 0x0F1D5C, 0.54, 0x3F66A8, 80};
inline constexpr Light kDawn =    {"dawn",    0x5A62C8, 0xC58CC4, 0xFFD0B0, 0xFFF5DC, {330, 860}, 112, 0xFFEAF0, 0xFFE0EA, 0x2F3474, 0.26, 0xC3A0D2, 0};
inline constexpr Light kMint =    {"mint",    0x25A29E, 0x7CCBAE, 0xF2F0C4, 0xFFFBDD, {260, 830}, 104, 0xFFFFFF, 0xF0FFF0, 0x11594A, 0.16, 0x9BCDB2, 0};
// clang-format on

/// A world passes through one day, a light to each of its subworlds.
inline constexpr std::array kDay = {kMorning, kNoon, kGolden, kDusk, kNight};

}  // namespace pemmle::landscapes
