/*
 * Plays a half-second tone through audio sources in a scene and checks how long it plays and when
 * it is silent. Without a device the tests go by what the sources report as time passes; with one,
 * SDL's disk driver writes the output to a file, whose bytes tell sound from silence.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kSounds = "tests/engine/data";

class AudioTest : public EngineTest {
protected:
    // Focus and the device outlive a test, so both are put back here. This runs before the members
    // go, so the device is closed while the folder it records into still exists.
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
        // SDL reads these when its audio starts, so they must be set before the device is opened.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        Audio::Open();
    }

    /// Whether the device plays anything but silence, once what it had buffered is through.
    bool IsHeard() {
        constexpr std::size_t kStretch = 16384;
        // Skips one stretch past the present end, since sound from before a change may still be on
        // its way to the file, and judges the 16384 bytes after it.
        const std::size_t from = std::filesystem::file_size(recording) + kStretch;
        while (std::filesystem::file_size(recording) < from + kStretch) std::this_thread::sleep_for(5ms);
        return Files::Read(recording).substr(from, kStretch).find_first_not_of('\0') != std::string::npos;
    }

    Asset<AudioClip> clip = AudioClip::Load({"tone", kSounds / "half_second.ogg"});
    TempFolder folder;
    std::filesystem::path recording = folder / "sound.raw";
};

TEST_F(AudioTest, LengthsComeFromTheFiles) {
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::Load({"tick", kSounds / "tenth_second.wav"})->length, 0.1f);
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
    // The 2 s paused do not count: 0.3 s and 0.1 s make 0.4 of the tone's 0.5 s, so it still
    // plays, and 0.2 s more ends it.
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
    for (int i = 0; i < 20; ++i) NewSource(false).Play();
    EXPECT_FALSE(IsHeard());

    music.Pause();
    Loop::SetFocus(true);
    // The effects started in the background go first, so that silence shows that the music stayed
    // paused.
    for (const auto& source : Scenes::FindAllOfType<AudioSource>()) {
        if (!source->loop) Destroy(source->Object());
    }
    EXPECT_FALSE(IsHeard());
    music.Resume();
    EXPECT_TRUE(IsHeard());
    music.SetVolume(0);
    EXPECT_FALSE(IsHeard());
}

}  // namespace
}  // namespace pemmle
