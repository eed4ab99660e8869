// Sums the clips that are playing into what the sound device plays. It knows nothing of the device or of threads:
// whoever owns it keeps its calls apart from the device's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/decoder.h"

namespace pemmle {

class Mixer {
public:
    static constexpr int kRate = 44100;

    /// Names a clip that was started. Never reused, not even by another mixer.
    using PlayId = std::uint64_t;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Heard from the next `Mix`, from its first frame. A looping clip is the music: it silences the music before it.
    PlayId Start(std::unique_ptr<Decoder> decoder, bool loop, float volume);
    /// Lets go of the clip, wherever it is.
    void Remove(PlayId id);
    /// Changes are heard from the next `Mix`.
    void SetVolume(PlayId id, float volume);
    /// Holds the clip where it is.
    void SetHeld(PlayId id, bool held);
    /// Holds every clip, whatever each one's own state.
    void SetSuspended(bool suspended);
    /// Until a clip that does not loop was asked for more frames than it had left, or music was silenced by the next.
    bool IsSounding(PlayId id) const;

    /// Whether the next `Mix` would be silence: every clip has ended or is held, or the mixer is suspended.
    bool IsQuiet() const;
    /// Whether music sounds, which only a call can end.
    bool IsLooping() const;
    /// How many frames the calls to `Mix` have written without a clip in them since the last that had one, or since
    /// a call that may have made it sound again: a start, or the end of a hold or of the suspension.
    std::size_t QuietFrames() const { return quietFrames; }

    /// Writes the next frames as interleaved stereo. A clip that ends lets go of its decoder here.
    void Mix(std::span<float> stereo);

private:
    struct Playing;

    Playing* Find(PlayId id) const;

    static constexpr std::size_t kChunkFrames = 512;
    /// Music is decoded this many frames at a time, about a fifth of a second. Decoding costs the device's thread
    /// much more in the short slices it asks for, with the decoder's tables gone cold since the last: on a screen
    /// where only the music plays, this takes its processor time down by a third.
    static constexpr std::size_t kAheadFrames = 8192;

    std::vector<std::unique_ptr<Playing>> playing;
    /// Where each clip's frames are read before they are added, so that mixing allocates nothing.
    std::array<float, 2 * kChunkFrames> chunk{};
    bool suspended = false;
    std::size_t quietFrames = 0;
};

}  // namespace pemmle
