#include "engine/audio/audio.h"

#include <malloc.h>
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/audio/decoder.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::filesystem::path kSounds = "tests/engine/data";
/// The device rests after this much silence.
constexpr float kQuiet = 2;

/// Bytes that the program has allocated and not freed.
std::size_t HeapInUse() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override {
        Loop::SetFocus(true);
        Audio::Close();
    }

    AudioSource& NewSource(bool loop) {
        AudioSource& source = *Build(R"(<object name="Sound"><AudioSource/></object>)").Get<AudioSource>();
        source.clip = clip;
        source.loop = loop;
        return source;
    }

    /// Opens a device that writes what it plays to a file.
    void OpenRecorder() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        Audio::Open();
    }

    /// Whether the device plays anything but silence, once what it had buffered is through. A device at rest writes
    /// nothing.
    bool IsHeard() {
        constexpr std::size_t kStretch = 16384;
        const std::size_t from = std::filesystem::file_size(recording) + kStretch;
        for (const auto giveUp = Clock::now() + 1s; std::filesystem::file_size(recording) < from + kStretch;) {
            if (Clock::now() > giveUp) return false;
            std::this_thread::sleep_for(5ms);
        }
        return Files::Read(recording).substr(from, kStretch).find_first_not_of('\0') != std::string::npos;
    }

    /// Whether the device's own thread runs, or comes to run in the moment that starting it takes.
    static bool DeviceRuns() { return SoundThreadComesTo(true); }

    /// Whether the device has stopped, given the time that closing takes, and wants no more frames.
    static bool DeviceRests() {
        return SoundThreadComesTo(false) && Audio::StillFor() == std::numeric_limits<double>::infinity();
    }

    static bool SoundThreadComesTo(bool running) {
        for (const auto giveUp = Clock::now() + 1s; SoundThreadRuns() != running;) {
            if (Clock::now() > giveUp) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    static bool SoundThreadRuns() {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            // A thread may end between the listing and the reading, as the one that closes the device does.
            std::ifstream comm(task.path() / "comm");
            std::string name;
            if (std::getline(comm, name) && name.starts_with("SDLAudio")) return true;
        }
        return false;
    }

    /// Until the device has played that long, and what it buffered before.
    void WaitForDevice(float seconds) {
        constexpr double kBytesASecond = 44100 * 2 * sizeof(float);
        constexpr float kBuffered = 0.1f;
        const auto until =
            std::filesystem::file_size(recording) + static_cast<std::uintmax_t>((seconds + kBuffered) * kBytesASecond);
        for (const auto giveUp = Clock::now() + std::chrono::duration<float>(2 * seconds + 1);
             std::filesystem::file_size(recording) < until;) {
            ASSERT_LT(Clock::now(), giveUp) << "the device rests";
            std::this_thread::sleep_for(5ms);
        }
    }

    Asset<AudioClip> clip = AudioClip::Load({"tone", kSounds / "half_second.ogg"});
    TempFolder folder;
    std::filesystem::path recording = folder / "sound.raw";
};

TEST_F(AudioTest, LengthsComeFromTheFiles) {
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::Load({"tick", kSounds / "tenth_second.wav"})->length, 0.1f);
    // Of a long file only the ends are read: 4,032,000 frames at 44.1 kHz.
    EXPECT_FLOAT_EQ(AudioClip::Load({"home", "assets/sounds/home.ogg"})->length, 4032000.0f / 44100);
    for (const char* name : {"half_second.ogg", "tenth_second.wav"}) {
        Files::Write(folder / name, Files::Read(kSounds / name).substr(0, 38));
        EXPECT_ANY_THROW(AudioClip::Load({name, folder / name})) << name;
    }
}

TEST_F(AudioTest, WithoutADeviceAClipStillPlaysForItsLength) {
    std::vector<std::string> played;
    Audio::Played().Add({this, [&](const std::string& name) { played.push_back(name); }});
    AudioSource& effect = NewSource(false);
    AudioSource& music = NewSource(true);
    effect.Play();
    music.Play();
    Pass(0.3f);
    effect.Pause();
    Pass(2);
    effect.Resume();
    Pass(0.1f);
    EXPECT_TRUE(effect.IsPlaying());
    Pass(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_THAT(played, testing::ElementsAre("tone", "tone"));
}

TEST_F(AudioTest, TheBackgroundHoldsSoundAndLeavesPausedMusicPaused) {
    OpenRecorder();
    AudioSource& music = NewSource(true);
    music.Play();
    EXPECT_TRUE(IsHeard());

    Loop::SetFocus(false);
    EXPECT_TRUE(DeviceRests()) << "nothing is heard in the background";
    for (int i = 0; i < 20; ++i) NewSource(false).Play();
    EXPECT_FALSE(IsHeard());
    EXPECT_FALSE(SoundThreadRuns());

    music.Pause();
    Loop::SetFocus(true);
    for (const auto& source : Scenes::FindAllOfType<AudioSource>()) {
        if (!source->loop) Destroy(source->Object());
    }
    EXPECT_FALSE(IsHeard());
    music.Resume();
    EXPECT_TRUE(IsHeard());
    music.SetVolume(0);
    EXPECT_FALSE(IsHeard());
}

TEST_F(AudioTest, TheDeviceRestsOnceQuietAndTheNextEffectIsHeardFromItsFirstFrame) {
    clip = AudioClip::Load({"loop", kSounds / "second_loop.ogg"});
    std::vector<float> decoded(2 * static_cast<std::size_t>(clip->length * 44100));
    ASSERT_EQ(Decoder::Open(*clip)->Read(decoded), decoded.size() / 2);
    OpenRecorder();
    AudioSource& effect = NewSource(false);
    effect.Play();
    // The game's time runs far ahead of what the device has played: the effect is not cut.
    Pass(3 * kQuiet);
    EXPECT_TRUE(DeviceRuns());
    EXPECT_TRUE(IsHeard());
    WaitForDevice(clip->length + kQuiet / 2);
    Pass(kQuiet);
    EXPECT_TRUE(DeviceRuns()) << "only half the quiet has passed";
    WaitForDevice(kQuiet / 2 + 0.2f);
    Pass(kQuiet);
    ASSERT_TRUE(DeviceRests());

    effect.Play();
    EXPECT_TRUE(DeviceRuns());
    // The device writes a recording afresh as it opens.
    const std::size_t bytes = decoded.size() * sizeof(float);
    for (const auto giveUp = Clock::now() + 2s; std::filesystem::file_size(recording) < bytes;) {
        ASSERT_LT(Clock::now(), giveUp) << "the device stays at rest";
        std::this_thread::sleep_for(5ms);
    }
    std::vector<float> heard(decoded.size());
    std::memcpy(heard.data(), Files::Read(recording).data(), bytes);
    EXPECT_EQ(heard, decoded);
}

TEST_F(AudioTest, MusicKeepsTheDeviceAwakeUntilHeldAndIsHeardAgainWhenItGoesOn) {
    OpenRecorder();
    AudioSource& music = NewSource(true);
    music.Play();
    Pass(2 * kQuiet);
    EXPECT_EQ(Audio::StillFor(), std::numeric_limits<double>::infinity()) << "music wakes no frames";
    EXPECT_TRUE(IsHeard());

    music.Pause();
    WaitForDevice(kQuiet + 0.2f);
    Pass(kQuiet);
    ASSERT_TRUE(DeviceRests());
    music.Resume();
    EXPECT_TRUE(DeviceRuns());
    EXPECT_TRUE(IsHeard());
}

TEST_F(AudioTest, AClipHoldsNothingDecodedOnceItIsNotPlaying) {
    // The allocator keeps some of the small blocks that each thread freed for that thread's next ones. The first
    // round fills those, and the second is measured, with room for what they may still hold. A decoder, or the
    // clip's second of sound decoded, would be several times that.
    constexpr std::size_t kSlack = 48 * 1024;
    clip = AudioClip::Load({"loop", kSounds / "second_loop.ogg"});
    OpenRecorder();
    for (const bool measured : {false, true}) {
        AudioSource& effect = NewSource(false);
        AudioSource& music = NewSource(true);
        AudioSource& nextMusic = NewSource(true);
        const std::size_t before = HeapInUse();

        effect.Play();
        const std::size_t playing = HeapInUse() - before;
        WaitForDevice(clip->length);
        if (measured) {
            EXPECT_GT(playing, 2 * kSlack) << "a clip that plays is decoded as it plays";
            EXPECT_LE(HeapInUse(), before + kSlack) << "an effect that has ended";
        }

        music.Play();
        const std::size_t playingMusic = HeapInUse() - before;
        nextMusic.Play();
        if (measured) EXPECT_LE(HeapInUse(), before + playingMusic + kSlack) << "music that the next music replaced";
        nextMusic.Stop();
        if (measured) EXPECT_LE(HeapInUse(), before + kSlack) << "music that was stopped";
    }
}

TEST_F(AudioTest, AClipThatCannotBeDecodedIsSilentAndSaysSo) {
    std::vector<std::string> warnings;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
                        }});
    OpenRecorder();
    Files::Write(folder / "noise.ogg", std::string(4096, 'x'));
    clip = std::make_shared<AudioClip>(AudioClip{"noise", 0.5f, folder / "noise.ogg"});
    AudioSource& effect = NewSource(false);
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FALSE(IsHeard());
    EXPECT_THAT(warnings, testing::ElementsAre(testing::StartsWith("Cannot play noise")));
}

}  // namespace
}  // namespace pemmle
