// Pictures that are drawn on request: a face for each account of the social network, and the share cards' backgrounds.
// The address picks the colour.
#include <algorithm>
#include <array>
#include <cmath>

#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

/// Small enough for the pixels to fit one uncompressed block of a PNG.
constexpr int kSide = 120;
constexpr float kHalf = kSide / 2.0f;

using Pixel = std::array<float, 4>;
// Red, green, blue and alpha, from 0 to 255. They stay floats until `Png` rounds them.
constexpr Pixel kInk{36, 50, 77, 255};
constexpr std::array<Pixel, 5> kColours{
    {{45, 178, 115, 255}, {244, 105, 75, 255}, {255, 196, 58, 255}, {90, 165, 240, 255}, {176, 132, 232, 255}}};

std::string BigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The CRC-32 that ends each PNG chunk, worked out bit by bit. `Png` also uses it to turn a path
// into a colour, so the same address gets the same picture.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = ~0u;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

std::string Chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type too.
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(Crc32(type + data));
}

/// A zlib stream of one stored block.
std::string Uncompressed(const std::string& bytes) {
    constexpr std::uint32_t kAdlerModulus = 65521;
    std::uint32_t sum = 1, sumOfSums = 0;
    for (unsigned char byte : bytes) {
        sum = (sum + byte) % kAdlerModulus;
        sumOfSums = (sumOfSums + sum) % kAdlerModulus;
    }
    // The block's length goes low byte first, then inverted, and two bytes hold at most 65535. The
    // picture takes 120 * (1 + 120 * 4) = 57720; a `kSide` above 127 would not fit.
    const auto low = static_cast<char>(bytes.size()), high = static_cast<char>(bytes.size() >> 8);
    return std::string{0x78, 1, 1, low, high, static_cast<char>(~low), static_cast<char>(~high)} + bytes +
           BigEndian(sumOfSums << 16 | sum);
}

/// `paint` gets a pixel's distance from the centre, y down.
Reply Png(const Call& call, Pixel (*paint)(Pixel colour, float x, float y)) {
    const Pixel colour = kColours[Crc32(call.request.path) % kColours.size()];
    std::string rows;
    // Sampling at pixel centres, from -59.5 to 59.5, keeps the picture symmetrical.
    for (float y = 0.5f - kHalf; y < kHalf; ++y) {
        rows += '\0';  // no filter
        for (float x = 0.5f - kHalf; x < kHalf; ++x) {
            for (float channel : paint(colour, x, y)) rows += static_cast<char>(std::lround(channel));
        }
    }
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return {Status::kOk,
            "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(kSide) + BigEndian(kSide) + eightBitRgba) +
                Chunk("IDAT", Uncompressed(rows)) + Chunk("IEND", ""),
            "image/png"};
}

// `share` must lie between 0 and 1, or a channel could leave the range of a byte. Alpha stays as
// it was, since the ink is opaque as well.
Pixel Inked(Pixel colour, float share) {
    for (std::size_t i = 0; i < colour.size(); ++i) colour[i] = std::lerp(colour[i], kInk[i], share);
    return colour;
}

Pixel Face(Pixel colour, float x, float y) {
    // Turns the depth inside an edge, in pixels, into coverage: 0.5 on the edge itself, full half
    // a pixel further in. This smooths the outlines.
    const auto cover = [](float depth) { return std::clamp(depth + 0.5f, 0.0f, 1.0f); };
    // Taking |x| draws both eyes at once, as discs of radius 7.
    const float eyes = cover(7 - std::hypot(std::abs(x) - 20, y + 12));
    // The smile is the part of a disc that lies below y = 12.
    const float smile = cover(std::min(24 - std::hypot(x, y - 10), y - 12));
    Pixel pixel = Inked(colour, std::max(eyes, smile));
    // Outside the round face the picture is transparent.
    pixel.back() *= cover(kHalf - std::hypot(x, y));
    return pixel;
}

Pixel Dusk(Pixel colour, float /*x*/, float y) {
    // The share of ink grows from about 0.2 at the top to 0.8 at the bottom.
    return Inked(colour, 0.5f + 0.3f * y / kHalf);
}

const Route face(Method::Get, "/social/picture/*", [](Call& call) { return Png(call, Face); });
const Route background(Method::Get, "/word/puzzlebg/sharebg/*", [](Call& call) { return Png(call, Dusk); });

}  // namespace
}  // namespace pemmle::backend
