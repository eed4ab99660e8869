// A clip as the sound device plays it. Only audio sources use this.
#pragma once

#include "engine/audio/audio.h"

namespace pemmle {

/// Sounds from its construction until the clip ends or it is destroyed. Without a device it does nothing.
class Voice {
public:
    Voice(Asset<AudioClip> clip, bool loop, float volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetVolume(float value);
    void SetPaused(bool value);

    /// Tells the device the volume, and whether to hold the sound.
    void Apply() const;

private:
    void StartAsMusic();
    void StartAsEffect();
    /// The mixer's channel, or -1 when this voice has none any more.
    int Channel() const;

    Asset<AudioClip> clip;
    float volume;
    bool paused = false;
};

}  // namespace pemmle
