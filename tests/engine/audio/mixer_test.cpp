#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace pemmle {
namespace {

const std::filesystem::path kSounds = "tests/engine/data";
/// A tone that fits its second exactly, in stereo at the mixer's rate, and a half-second tone in mono at half the rate.
constexpr const char* kLoop = "second_loop.ogg";
constexpr const char* kHalfRateMono = "half_second.ogg";
/// Not a multiple of what the decoders read at once, so that the seams fall inside a block.
constexpr std::size_t kBlockFrames = 1000;

Asset<AudioClip> Clip(const char* name) {
    return AudioClip::Load({name, kSounds / name});
}

std::size_t FramesOf(const AudioClip& clip) {
    return static_cast<std::size_t>(std::lround(clip.length * Mixer::kRate));
}

/// The next frames of the mixer, as a device would ask for them.
std::vector<float> Render(Mixer& mixer, std::size_t frames) {
    std::vector<float> stereo(2 * frames);
    for (std::size_t done = 0; done < stereo.size(); done += 2 * kBlockFrames) {
        mixer.Mix(std::span(stereo).subspan(done, std::min(2 * kBlockFrames, stereo.size() - done)));
    }
    return stereo;
}

std::vector<float> Alone(const Asset<AudioClip>& clip, std::size_t frames, float volume = 1, bool loop = false) {
    Mixer mixer;
    mixer.Start(Decoder::Open(*clip), loop, volume);
    return Render(mixer, frames);
}

std::vector<float> Slice(const std::vector<float>& stereo, std::size_t fromFrame, std::size_t frames) {
    return {stereo.begin() + static_cast<std::ptrdiff_t>(2 * fromFrame),
            stereo.begin() + static_cast<std::ptrdiff_t>(2 * (fromFrame + frames))};
}

float LargestStep(const std::vector<float>& stereo, std::size_t fromFrame, std::size_t toFrame) {
    float largest = 0;
    for (std::size_t sample = 2 * fromFrame + 2; sample < 2 * toFrame; ++sample) {
        largest = std::max(largest, std::abs(stereo[sample] - stereo[sample - 2]));
    }
    return largest;
}

bool IsSilent(const std::vector<float>& stereo) {
    return std::ranges::all_of(stereo, [](float sample) { return sample == 0; });
}

TEST(Mixer, AnEffectStartsAtOnceAndEndsWithItsClip) {
    const Asset<AudioClip> clip = Clip(kLoop);
    const std::size_t length = FramesOf(*clip);
    std::vector<float> decoded(2 * length);
    ASSERT_EQ(Decoder::Open(*clip)->Read(decoded), length);

    Mixer mixer;
    const Mixer::PlayId id = mixer.Start(Decoder::Open(*clip), false, 1);
    EXPECT_EQ(Render(mixer, length), decoded);
    EXPECT_TRUE(IsSilent(Render(mixer, kBlockFrames)));
    EXPECT_FALSE(mixer.IsSounding(id));
}

TEST(Mixer, AWaveClipAtAnotherRateIsHeardForItsLength) {
    const Asset<AudioClip> clip = Clip("tenth_second.wav");
    const std::size_t length = FramesOf(*clip);
    Mixer mixer;
    const Mixer::PlayId id = mixer.Start(Decoder::Open(*clip), false, 1);
    const std::vector<float> heard = Render(mixer, 2 * length);
    EXPECT_FALSE(IsSilent(Slice(heard, 0, length / 2)));
    EXPECT_FALSE(IsSilent(Slice(heard, length / 2, length / 2 - 10)));
    EXPECT_TRUE(IsSilent(Slice(heard, length, length)));
    EXPECT_FALSE(mixer.IsSounding(id));
}

TEST(Mixer, OneEffectPlayedTwiceAtOnceIsHeardTwice) {
    constexpr std::size_t kLater = 3000;
    constexpr float kVolume = 0.4f;
    const Asset<AudioClip> clip = Clip(kLoop);
    const std::size_t length = FramesOf(*clip);
    const std::vector<float> once = Alone(clip, length + kLater, kVolume);

    Mixer mixer;
    const Mixer::PlayId first = mixer.Start(Decoder::Open(*clip), false, kVolume);
    std::vector<float> heard = Render(mixer, kLater);
    mixer.Start(Decoder::Open(*clip), false, kVolume);
    std::ranges::copy(Render(mixer, length), std::back_inserter(heard));

    for (std::size_t sample = 0; sample < heard.size(); ++sample) {
        const float overlap = sample >= 2 * kLater ? once[sample - 2 * kLater] : 0;
        ASSERT_NEAR(heard[sample], once[sample] + overlap, 1e-6f) << "at frame " << sample / 2;
    }
    EXPECT_FALSE(mixer.IsSounding(first));
}

TEST(Mixer, MusicLoopsWithoutAGapOrAClick) {
    std::vector<float> decoded(2 * FramesOf(*Clip(kLoop)));
    ASSERT_EQ(Decoder::Open(*Clip(kLoop))->Read(decoded), decoded.size() / 2);
    for (const char* name : {kLoop, kHalfRateMono}) {
        SCOPED_TRACE(name);
        const std::size_t period = FramesOf(*Clip(name));
        const std::vector<float> heard = Alone(Clip(name), 3 * period, 1, true);
        const std::vector<float> firstTime = Slice(heard, 0, period);
        // Music is decoded ahead of what is heard, and heard as its decoder gives it.
        if (name == kLoop) EXPECT_EQ(firstTime, decoded);
        EXPECT_EQ(Slice(heard, period, period), firstTime);
        EXPECT_EQ(Slice(heard, 2 * period, period), firstTime);
        // The join between the last frame and the first is no steeper than the tone itself.
        EXPECT_LE(LargestStep(heard, period - 2, period + 2), 1.5f * LargestStep(heard, 0, period));
    }
}

TEST(Mixer, VolumesHoldsAndTheNextMusicAreHeardFromTheNextBlock) {
    const Asset<AudioClip> clip = Clip(kLoop);
    const std::vector<float> full = Alone(clip, 4 * kBlockFrames, 1, true);
    Mixer mixer;
    const Mixer::PlayId music = mixer.Start(Decoder::Open(*clip), true, 0.5f);

    std::vector<float> half = Render(mixer, kBlockFrames);
    for (std::size_t sample = 0; sample < half.size(); ++sample) ASSERT_FLOAT_EQ(half[sample], full[sample] / 2);

    // Held, by itself or with everything, it goes on where it stopped.
    mixer.SetVolume(music, 1);
    mixer.SetHeld(music, true);
    EXPECT_TRUE(IsSilent(Render(mixer, kBlockFrames)));
    mixer.SetHeld(music, false);
    mixer.SetSuspended(true);
    EXPECT_TRUE(IsSilent(Render(mixer, kBlockFrames)));
    mixer.SetSuspended(false);
    EXPECT_EQ(Render(mixer, kBlockFrames), Slice(full, kBlockFrames, kBlockFrames));

    const Mixer::PlayId next = mixer.Start(Decoder::Open(*clip), true, 1);
    EXPECT_FALSE(mixer.IsSounding(music));
    EXPECT_EQ(Render(mixer, kBlockFrames), Slice(full, 0, kBlockFrames));
    mixer.Remove(next);
    EXPECT_TRUE(IsSilent(Render(mixer, kBlockFrames)));
}

TEST(Mixer, SaysWhenItIsQuietAndForHowLong) {
    const Asset<AudioClip> clip = Clip(kLoop);
    Mixer mixer;
    Render(mixer, kBlockFrames);
    EXPECT_TRUE(mixer.IsQuiet());
    EXPECT_EQ(mixer.QuietFrames(), kBlockFrames);

    // An effect counts until the block after its last frame.
    mixer.Start(Decoder::Open(*clip), false, 1);
    EXPECT_FALSE(mixer.IsQuiet());
    EXPECT_EQ(mixer.QuietFrames(), 0);
    EXPECT_FALSE(mixer.IsLooping());
    Render(mixer, FramesOf(*clip));
    EXPECT_FALSE(mixer.IsQuiet());
    Render(mixer, kBlockFrames);
    EXPECT_TRUE(mixer.IsQuiet());
    EXPECT_EQ(mixer.QuietFrames(), 0);
    Render(mixer, 3 * kBlockFrames);
    EXPECT_EQ(mixer.QuietFrames(), 3 * kBlockFrames);

    // Music sounds even where it cannot be heard, since it goes on from where it is when it is turned up.
    const Mixer::PlayId music = mixer.Start(Decoder::Open(*clip), true, 0);
    Render(mixer, kBlockFrames);
    EXPECT_FALSE(mixer.IsQuiet());
    EXPECT_TRUE(mixer.IsLooping());
    EXPECT_EQ(mixer.QuietFrames(), 0);

    // Held, suspended or removed, it is quiet; each way back to sound counts afresh.
    mixer.SetHeld(music, true);
    Render(mixer, kBlockFrames);
    EXPECT_TRUE(mixer.IsQuiet());
    EXPECT_FALSE(mixer.IsLooping());
    EXPECT_EQ(mixer.QuietFrames(), kBlockFrames);
    mixer.SetHeld(music, false);
    EXPECT_EQ(mixer.QuietFrames(), 0);
    mixer.SetSuspended(true);
    Render(mixer, 2 * kBlockFrames);
    EXPECT_TRUE(mixer.IsQuiet());
    EXPECT_FALSE(mixer.IsLooping());
    EXPECT_EQ(mixer.QuietFrames(), 2 * kBlockFrames);
    mixer.SetSuspended(false);
    EXPECT_EQ(mixer.QuietFrames(), 0);
    EXPECT_TRUE(mixer.IsLooping());
    mixer.Remove(music);
    Render(mixer, kBlockFrames);
    EXPECT_TRUE(mixer.IsQuiet());
    EXPECT_EQ(mixer.QuietFrames(), kBlockFrames);
}

}  // namespace
}  // namespace pemmle
