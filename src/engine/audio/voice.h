// A clip as the sound device plays it. Only audio sources use this.
#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace pemmle {

/// Sounds from its construction until the clip ends or it is destroyed. Without a device it does nothing.
class Voice {
public:
    Voice(const AudioClip& clip, bool loop, float volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetVolume(float value);
    void SetPaused(bool value);

private:
    /// None while there is no device, or when the clip could not be read.
    std::optional<Mixer::PlayId> id;
};

}  // namespace pemmle
