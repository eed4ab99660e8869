/*
 * Plays a source's clip through a `Voice` and keeps its own clock beside it. `Play` makes a new
 * `Playback`, `Stop` drops it, and pausing acts on both the voice and the clock. Whether the
 * source is playing is judged from `Time::Unscaled` alone, never from the voice.
 */
#include <algorithm>
#include <limits>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/core/time.h"
#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(AudioSource);

struct AudioSource::Playback {
    Playback(const Asset<AudioClip>& clip, bool loop, float volume)
        : voice(*clip, loop, volume),
          endsAt(loop ? std::numeric_limits<double>::infinity() : Time::Unscaled() + clip->length) {}

    Voice voice;
    double endsAt;
    std::optional<double> pausedAt;
};

AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    playback = std::make_shared<Playback>(clip, loop, volume);
    Audio::Played()(clip->name);
}

void AudioSource::Stop() {
    playback.reset();
}

void AudioSource::Pause() {
    // A clip that has already run out cannot be paused.
    if (!IsPlaying()) return;
    playback->pausedAt = Time::Unscaled();
    playback->voice.SetPaused(true);
}

void AudioSource::Resume() {
    if (!IsPaused()) return;
    // Moves the end by the length of the pause: due at 13, paused at 11 and resumed at 16, the
    // clip ends at 18. A loop's infinite end stays infinite.
    playback->endsAt += Time::Unscaled() - *playback->pausedAt;
    playback->pausedAt.reset();
    playback->voice.SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return playback && !playback->pausedAt && Time::Unscaled() < playback->endsAt;
}

bool AudioSource::IsPaused() const {
    return playback && playback->pausedAt;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (playback) playback->voice.SetVolume(volume);
}

void AudioSource::OnDisable() {
    Stop();
}

Signal<const std::string&>& Audio::Played() {
    static Signal<const std::string&> played;
    return played;
}

}  // namespace pemmle
