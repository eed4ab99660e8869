// The shipped sounds, decoded as the game will hear them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "sounds/effects.h"
#include "sounds/music.h"
#include "sounds/ogg_file.h"

namespace pemmle::sounds {
namespace {

constexpr double kHeadroom = 0.55;  // Leaves room for an effect and the music together.

Clip Shipped(std::string_view stem) {
    return ReadOgg(fmt::format("assets/sounds/{}.ogg", stem));
}

/// In hertz, from how often the wave rises through zero once the strike has passed.
double Pitch(const Clip& clip) {
    int waves = 0;
    for (size_t i = Frames(0.1); i < Frames(0.3); ++i) waves += clip.at(i - 1)[0] < 0 && clip.at(i)[0] >= 0;
    return waves / 0.2;
}

TEST(Sounds, EffectsAreEvenAndStartAndEndInSilence) {
    for (const Effect& effect : Effects()) {
        SCOPED_TRACE(effect.stem);
        const Clip clip = Shipped(effect.stem);
        EXPECT_LT(Peak(clip), kHeadroom);
        EXPECT_NEAR(Loudness(clip, kEffectWindow), effect.presence.loudness, 1);
        EXPECT_LT(Peak({clip.front(), clip.back()}), 0.01);
        EXPECT_LT(Seconds(clip), 4);
    }
}

TEST(Sounds, LetterClicksClimbThePentatonicScale) {
    int letter = 0;
    for (const double hertz : {523, 587, 659, 784, 880, 1047, 1175}) {
        EXPECT_NEAR(Pitch(Shipped(fmt::format("click_letter_{}", ++letter))), hertz, 10);
    }
}

TEST(Sounds, MusicIsEvenAndLoopsWithoutASeam) {
    for (const Song& song : Songs()) {
        SCOPED_TRACE(song.stem);
        const Clip clip = Shipped(song.stem);
        ASSERT_GE(Seconds(clip), 40);
        EXPECT_LT(Peak(clip), 1 - kHeadroom);
        EXPECT_NEAR(Loudness(clip, Seconds(clip)), kMusicLoudness, 1);

        const double bars = Seconds(clip) * song.beatsPerMinute / 60 / song.beatsPerBar;
        EXPECT_NEAR(bars, std::round(bars), 1e-4);
        for (const size_t channel : {0, 1}) EXPECT_NEAR(clip.back()[channel], clip.front()[channel], 0.003);
    }
}

TEST(Sounds, NotationReadsChordsAndRestsAndRejectsMistakes) {
    const auto notes = ReadNotes("C4+A4:2 -:0.5 B5:0.5 |", 3);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1].pitch, 69);
    EXPECT_EQ(notes[1].length, 2);
    EXPECT_EQ(notes[2].start, 2.5);
    for (const char* mistake : {"C4 D4 E4 |", "H4", "F#4"}) EXPECT_THROW(ReadNotes(mistake), std::invalid_argument);
}

}  // namespace
}  // namespace pemmle::sounds
