// The shipped landscapes: up to date, drawn without holes, and fit to put white on.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "landscapes/files.h"
#include "landscapes/scenes.h"

namespace pemmle::landscapes {
namespace {

/// The contrast ratio of the web's accessibility guidelines, which ask 3 for large text.
double ContrastWithWhite(Colour colour) {
    const auto linear = [](double channel) { return std::pow((channel / 255 + 0.055) / 1.055, 2.4); };
    // White has luminance 1, so the top of the ratio is 1 + 0.05. Mid grey, 128 in each channel,
    // has a luminance of about 0.216 and so a contrast of about 3.95.
    return 1.05 / (0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b) + 0.05);
}

TEST(Landscapes, ShippedFilesAreWhatTheToolWrites) {
    for (const auto& [name, text] : MakeFiles()) {
        std::ostringstream shipped;
        // The path is relative, so the tests must run from the folder that holds assets. A missing
        // file leaves the stream empty and shows up as a difference.
        shipped << std::ifstream("assets/" + name).rdbuf();
        EXPECT_TRUE(shipped.str() == text) << name << " differs: run pemmle-landscapes";
    }
}

TEST(Landscapes, CoverTheScreenAndAreDarkBehindTheTitle) {
    constexpr int kColumns = 108;
    constexpr int kRows = 192;
    constexpr int kTitleRow = 10;
    for (const auto& [name, text] : MakeFiles()) {
        if (!name.ends_with(".svg")) continue;
        // The stream reads the text in place, so the text must outlive it.
        SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
            IMG_LoadSizedSVG_RW(source, kColumns, kRows), SDL_FreeSurface);
        // Closed before the assertion, because a failed ASSERT returns at once and would leave the
        // stream open.
        SDL_RWclose(source);
        ASSERT_TRUE(picture) << name;

        const std::span pixels(static_cast<const SDL_Color*>(picture->pixels), kColumns * kRows);
        // An alpha a little under 255 is allowed, so soft edges where shapes meet don't count as
        // holes.
        EXPECT_EQ(std::ranges::count_if(pixels, [](SDL_Color pixel) { return pixel.a < 250; }), 0) << name;
        // The middle of the title's row: 10 * 108 + 54 is pixel 1134.
        const SDL_Color sky = pixels[kTitleRow * kColumns + kColumns / 2];
        EXPECT_GT(ContrastWithWhite(sky.r << 16 | sky.g << 8 | sky.b), 2.5) << name;
    }
}

TEST(Landscapes, WhiteLettersReadOnEveryPanColour) {
    for (const World& world : Worlds()) {
        EXPECT_GE(ContrastWithWhite(world.dayPan), 3) << world.name;
        EXPECT_GE(ContrastWithWhite(world.eveningPan), 3) << world.name;
    }
}

}  // namespace
}  // namespace pemmle::landscapes
