// The driver's toolbox, and how a file adds to what the driver can do.
//
// A file registers its additions itself, so no list has to be kept:
//
//     const Command swipe("swipe", &Swipe);
//     const StatePart letters("letters", &Letters);
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pemmle::Drive {

using Json = nlohmann::ordered_json;

/// What follows a command's name.
struct Arguments {
    std::string text;
    std::vector<std::string> words;

    /// These throw when the word is missing or is something else.
    double Number(std::size_t index) const;
    bool OnOrOff() const;
};

// ---- Additions

/// The function returns the answer's fields, if it has any. What it throws becomes the answer's `error`.
struct Command {
    Command(const char* name, Json (*run)(const Arguments&));
};

/// A field of the answer to `state`.
struct StatePart {
    StatePart(const char* key, Json (*read)());
};

/// Plays the level on screen to its last move, or returns false when that is not its kind of level.
struct Solver {
    explicit Solver(bool (*solve)());
};

/// Runs before any game code: the moment to listen for what should be passed to `Record`.
struct AtLaunch {
    explicit AtLaunch(void (*run)());
};

/// Adds an entry to a list in the next answer to `log`.
void Record(const char* list, Json entry);

// ---- Playing. Points are window pixels from the top left corner.

void RunFrames(std::int64_t count);
void RunSeconds(double seconds);
/// Runs frames until the game has seen all that was fed to it. Throws when it is in the background.
void DeliverInput();
void Tap(Vec2 pixel);
void Drag(std::span<const Vec2> pixels);
/// False when no level is on screen.
bool Solve();
Json State();

/// The whole pixel that a world point lies in, and the screen point in the middle of a pixel.
Vec2 PixelOf(Vec2 world);
Vec2 ScreenPointOf(Vec2 pixel);
/// `fields` with a pixel's `x` and `y`.
Json WithPixel(Json fields, Vec2 pixel);

// ---- For main()

void Launch();
/// Runs one line of input.
Json Answer(std::string_view line);

}  // namespace pemmle::Drive
