// The background music: a tune over chords, played twice with a change of instrument, as an endless loop.
#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

namespace pemmle::sounds {

/// Over a whole piece, a few decibels below the effects so that they are heard over it.
constexpr double kMusicLoudness = -20;

struct Song {
    std::string_view stem;
    double beatsPerMinute;
    int beatsPerBar;
    std::array<const Instrument*, 2> leads;  ///< One for each verse.
    const Instrument* accompanist;
    /// A character for each half beat of a bar: 1 to 4 picks a note of the chord from the bottom up,
    /// "x" strums it and "." waits.
    std::string_view figure;
    bool isLively;            ///< Has a shaker and a bouncing bass in place of held chords.
    std::string_view chords;  ///< One for each bar.
    std::string_view tune;
};

const std::vector<Song>& Songs();
Clip Render(const Song& song);

}  // namespace pemmle::sounds
