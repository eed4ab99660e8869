// Music and sound effects. A clip is only its file's name and length: it is read from the file and decoded a little at
// a time while it plays, and once it has stopped nothing of it is held. Without a sound device everything here behaves
// the same, in silence.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace pemmle {

struct AudioClip {
    static constexpr std::array kExtensions{".ogg", ".wav"};
    static Asset<AudioClip> Load(const AssetFile& file);

    std::string name;  ///< without its extension
    float length = 0;  ///< seconds
    std::filesystem::path path;
};

/// Plays one clip at a time; any number of sources may play at once. Disabling or destroying a source stops it.
class AudioSource : public Component {
public:
    ~AudioSource() override;
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning. Without a clip the source falls silent.
    void Play();
    void Stop();
    /// Holds the sound where it is, until `Resume`.
    void Pause();
    /// Goes on after `Pause`; otherwise does nothing.
    void Resume();
    /// Follows the frames, not the device, so it is the same on every run.
    bool IsPlaying() const;
    bool IsPaused() const;

    /// From 0 to 1; a change is heard at once.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Both count from the next `Play`.
    Asset<AudioClip> clip;
    /// A looping source is the music: only the one started last is heard.
    bool loop = false;

private:
    struct Playback;

    void OnDisable() override;

    float volume = 1;
    std::shared_ptr<Playback> playback;
};

namespace Audio {

/// With the clip's name, whenever a source starts to play.
Signal<const std::string&>& Played();

/// Opens the sound device. When there is none, that is logged and the game stays silent.
void Open();
void Close();
/// For the frame loop: holds all sound while the game is in the background.
void SetSuspended(bool suspended);
/// For the frame loop: the seconds of real time until the sound device wants a frame, to see whether it may rest.
double StillFor();
/// For the frame loop, each frame: closes the sound device once nothing has sounded for a while.
void Update();

}  // namespace Audio
}  // namespace pemmle
