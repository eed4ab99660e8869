// The shipped sounds, decoded as the game will hear them, and the measures that they are held to.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "sounds/effects.h"
#include "sounds/music.h"
#include "sounds/ogg_file.h"
#include "sounds/speech.h"

namespace pemmle::sounds {
namespace {

const std::filesystem::path kFolder = "assets/sounds";
constexpr double kHighestPeak = -1;  // dB: what the decoder gives back may not come nearer full scale.
constexpr double kQuietestEffect = -24, kLoudestEffect = -12;
constexpr double kClick = 0.01;  // -40 dB

Clip Shipped(std::string_view stem) {
    return ReadOgg(kFolder / fmt::format("{}.ogg", stem));
}

Clip Tone(double hertz, double level, double seconds, int rate = kSampleRate) {
    Clip clip(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < clip.size(); ++i) {
        const auto sample =
            static_cast<float>(level * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
        clip[i] = {sample, sample};
    }
    return clip;
}

/// In hertz, from how often the wave rises through zero once the strike has passed.
double Pitch(const Clip& clip) {
    int waves = 0;
    for (size_t i = Frames(0.1); i < Frames(0.3); ++i) waves += clip.at(i - 1)[0] < 0 && clip.at(i)[0] >= 0;
    return waves / 0.2;
}

/// The jump from the last frame back to the first, as the loop plays on.
double JoinStep(const Clip& clip) {
    return std::max(std::abs(clip.back()[0] - clip.front()[0]), std::abs(clip.back()[1] - clip.front()[1]));
}

/// The largest jump between neighbouring frames in the ten milliseconds on either side of the join.
double LargestStepNearTheJoin(const Clip& clip) {
    double largest = 0;
    for (size_t i = 1; i < Frames(0.01); ++i) {
        for (const size_t channel : {0, 1}) {
            largest = std::max<double>({largest, std::abs(clip[i][channel] - clip[i - 1][channel]),
                                        std::abs(clip[clip.size() - i][channel] - clip[clip.size() - i - 1][channel])});
        }
    }
    return largest;
}

const Effect* FindEffect(std::string_view stem) {
    for (const Effect& effect : Effects()) {
        if (effect.stem == stem) return &effect;
    }
    return nullptr;
}

TEST(Sounds, EveryShippedFileIsOneThatTheGeneratorMakes) {
    std::set<std::string> made;
    for (const Effect& effect : Effects()) made.emplace(effect.stem);
    for (const Song& song : Songs()) made.emplace(song.stem);
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) shipped.insert(entry.path().stem());
    EXPECT_EQ(shipped, made);
}

TEST(Sounds, EffectsAreLoudAsTheyAskWithoutClippingOrClicks) {
    for (const Effect& effect : Effects()) {
        SCOPED_TRACE(effect.stem);
        const Clip clip = Shipped(effect.stem);
        EXPECT_LT(Decibels(Peak(clip)), kHighestPeak);
        const double loudness = MomentaryLoudness(clip);
        EXPECT_NEAR(loudness, effect.presence.loudness, 1);
        EXPECT_GE(loudness, kQuietestEffect);
        EXPECT_LE(loudness, kLoudestEffect);
        EXPECT_LT(EndStep(clip), kClick);
        EXPECT_LT(Seconds(clip), 4);
    }
}

TEST(Sounds, MusicSitsUnderTheEffectsAndLoopsWithoutASeam) {
    for (const Song& song : Songs()) {
        SCOPED_TRACE(song.stem);
        const Clip clip = Shipped(song.stem);
        ASSERT_GE(Seconds(clip), 40);
        EXPECT_LT(Decibels(Peak(clip)), kHighestPeak);
        EXPECT_NEAR(IntegratedLoudness(clip), kMusicLoudness, 1);

        const double bars = Seconds(clip) * song.beatsPerMinute / 60 / song.beatsPerBar;
        EXPECT_NEAR(bars, std::round(bars), 1e-4);
        EXPECT_LE(JoinStep(clip), 1.5 * LargestStepNearTheJoin(clip));
    }
    EXPECT_LT(kMusicLoudness, FindEffect("match")->presence.loudness - 3);
}

TEST(Sounds, EachPraiseIsSaidWellOverItsRun) {
    for (const char* word : {"good", "great", "excellent", "amazing", "unbelivable", "outstanding"}) {
        SCOPED_TRACE(word);
        const Clip voice = Shipped(fmt::format("combo_{}_voice", word));
        const Clip run = Shipped(fmt::format("combo_{}", word));
        EXPECT_GT(MomentaryLoudness(voice), MomentaryLoudness(run) + 8);
    }
}

TEST(Sounds, LetterClicksClimbThePentatonicScale) {
    int letter = 0;
    for (const double hertz : {523, 587, 659, 784, 880, 1047, 1175}) {
        EXPECT_NEAR(Pitch(Shipped(fmt::format("click_letter_{}", ++letter))), hertz, 10);
    }
}

TEST(Sounds, MetersReadAsLoudnessMetersDo) {
    // A sine at 1 kHz in both channels reads as its own level; a stretch of silence changes nothing overall,
    // and a tenth of a second counts a quarter as much as the full window.
    EXPECT_NEAR(MomentaryLoudness(Tone(997, 1, 1)), 0, 0.2);
    Clip withSilence = Tone(997, 0.1, 4);
    withSilence.resize(withSilence.size() * 4);
    EXPECT_NEAR(IntegratedLoudness(withSilence), -20, 0.3);
    EXPECT_NEAR(MomentaryLoudness(Tone(997, 0.1, 0.1)), -26, 0.2);
    // Deep bass counts for less.
    EXPECT_LT(MomentaryLoudness(Tone(30, 0.1, 1)), -25);
}

TEST(Sounds, FinishingTakesOffPeaksAndClicks) {
    Clip clip = Tone(440, 0.2, 0.5);
    for (size_t i = Frames(0.2); i < Frames(0.21); ++i) clip[i] = {0.99f, -0.99f};
    EXPECT_GT(EndStep(clip), kClick);  // Cut off mid-wave at both ends.

    EXPECT_LT(Limit(clip, kCeiling), -1.5);
    EXPECT_LE(Peak(clip), kCeiling + 1e-6);
    EXPECT_NEAR(clip[Frames(0.1)][0], Tone(440, 0.2, 0.5)[Frames(0.1)][0], 1e-6);  // Far from the burst.
    FadeEnds(clip, kEndFade);
    EXPECT_LT(EndStep(clip), kClick / 5);
}

TEST(Sounds, ResamplingKeepsPitchAndLevel) {
    const Clip clip = Resample(Tone(1000, 0.5, 0.5, 32000), 32000);
    EXPECT_NEAR(Seconds(clip), 0.5, 1e-3);
    EXPECT_NEAR(Pitch(clip), 1000, 10);
    EXPECT_NEAR(Peak(Clip(clip.begin() + Frames(0.1), clip.end() - Frames(0.1))), 0.5, 0.01);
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
