// A clip's frames as it plays, a few at a time, so that nothing is held before a clip starts or after it stops.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/audio.h"

namespace pemmle {

/// Gives a clip's frames as interleaved stereo floats, from its first on, reading the clip's file as it goes.
class Decoder {
public:
    /// Throws `AssetError` when the clip's sound cannot be read.
    static std::unique_ptr<Decoder> Open(const AudioClip& clip);

    virtual ~Decoder() = default;

    /// Fills the frames from where the last call stopped. Answers how many it gave: fewer than asked only at the end.
    virtual std::size_t Read(std::span<float> stereo) = 0;
    /// Goes back to the first frame.
    virtual void Rewind() = 0;
    /// Frames a second.
    virtual int Rate() const = 0;
};

}  // namespace pemmle
