#include "engine/audio/mixer.h"

#include <algorithm>

namespace pemmle {
namespace {

constexpr std::size_t kStereo = 2;

Mixer::PlayId lastPlayId = 0;

/// Reads on from the first frame whenever a looping clip ends, so that the seam has no gap.
std::size_t ReadOn(Decoder& decoder, bool loop, std::span<float> stereo) {
    std::size_t given = decoder.Read(stereo);
    while (loop && given < stereo.size() / kStereo) {
        decoder.Rewind();
        const std::size_t more = decoder.Read(stereo.subspan(kStereo * given));
        if (more == 0) break;  // a clip without a single frame
        given += more;
    }
    return given;
}

}  // namespace

struct Mixer::Playing {
    PlayId id = 0;
    std::unique_ptr<Decoder> decoder;  ///< null once the clip has nothing more to give
    bool loop = false;
    bool held = false;
    float volume = 1;

    /// Music, and a clip at another rate, are read ahead into `source`. For a clip at another rate, each frame heard
    /// lies on the line between the two source frames around it.
    double step = 1;  ///< source frames to a frame heard
    double between = 0;
    std::array<float, kStereo> before{}, after{};
    std::vector<float> source;
    std::size_t sourceNext = 0, sourceEnd = 0;
    bool primed = false;

    /// Lets go of all that was held to play the clip.
    void Release() {
        decoder.reset();
        // Assigning `{}` would keep the capacity.
        std::vector<float>().swap(source);
    }

    std::size_t Pull(std::span<float> stereo) {
        if (step != 1) return PullConverted(stereo);
        return source.empty() ? ReadOn(*decoder, loop, stereo) : PullAhead(stereo);
    }

    /// Refills `source` once it has been heard. False at the clip's end.
    bool FillSource() {
        if (sourceNext < sourceEnd) return true;
        sourceEnd = ReadOn(*decoder, loop, source);
        sourceNext = 0;
        return sourceEnd > 0;
    }

    std::size_t PullAhead(std::span<float> stereo) {
        std::size_t given = 0;
        while (given < stereo.size() / kStereo && FillSource()) {
            const std::size_t frames = std::min(sourceEnd - sourceNext, stereo.size() / kStereo - given);
            std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(kStereo * sourceNext), kStereo * frames,
                        stereo.begin() + static_cast<std::ptrdiff_t>(kStereo * given));
            sourceNext += frames;
            given += frames;
        }
        return given;
    }

    bool NextSourceFrame(std::array<float, kStereo>& frame) {
        if (!FillSource()) return false;
        frame = {source[kStereo * sourceNext], source[kStereo * sourceNext + 1]};
        ++sourceNext;
        return true;
    }

    std::size_t PullConverted(std::span<float> stereo) {
        if (!primed) {
            if (!NextSourceFrame(before)) return 0;
            if (!NextSourceFrame(after)) after = before;
            primed = true;
        }
        const std::size_t frames = stereo.size() / kStereo;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            for (; between >= 1; between -= 1) {
                before = after;
                if (!NextSourceFrame(after)) return frame;
            }
            for (std::size_t channel = 0; channel < kStereo; ++channel) {
                stereo[kStereo * frame + channel] =
                    static_cast<float>(before[channel] + (after[channel] - before[channel]) * between);
            }
            between += step;
        }
        return frames;
    }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::PlayId Mixer::Start(std::unique_ptr<Decoder> decoder, bool loop, float volume) {
    if (loop) {
        for (const auto& each : playing) {
            if (each->loop) each->Release();
        }
    }
    Playing& started = *playing.emplace_back(std::make_unique<Playing>());
    started.id = ++lastPlayId;
    started.loop = loop;
    started.volume = volume;
    if (decoder->Rate() != kRate) started.step = static_cast<double>(decoder->Rate()) / kRate;
    if (loop) {
        started.source.resize(kStereo * kAheadFrames);
    } else if (started.step != 1) {
        started.source.resize(kStereo * kChunkFrames);
    }
    started.decoder = std::move(decoder);
    quietFrames = 0;
    return started.id;
}

void Mixer::Remove(PlayId id) {
    std::erase_if(playing, [id](const auto& each) { return each->id == id; });
}

void Mixer::SetVolume(PlayId id, float volume) {
    if (Playing* found = Find(id)) found->volume = volume;
}

void Mixer::SetHeld(PlayId id, bool held) {
    Playing* found = Find(id);
    if (!found) return;
    found->held = held;
    if (!held) quietFrames = 0;
}

void Mixer::SetSuspended(bool value) {
    suspended = value;
    if (!suspended) quietFrames = 0;
}

bool Mixer::IsSounding(PlayId id) const {
    const Playing* found = Find(id);
    return found && found->decoder;
}

bool Mixer::IsQuiet() const {
    return suspended || std::ranges::none_of(playing, [](const auto& each) { return each->decoder && !each->held; });
}

bool Mixer::IsLooping() const {
    return !suspended &&
           std::ranges::any_of(playing, [](const auto& each) { return each->loop && each->decoder && !each->held; });
}

Mixer::Playing* Mixer::Find(PlayId id) const {
    auto found = std::ranges::find_if(playing, [id](const auto& each) { return each->id == id; });
    return found == playing.end() ? nullptr : found->get();
}

void Mixer::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const bool quiet = IsQuiet();
    quietFrames = quiet ? quietFrames + stereo.size() / kStereo : 0;
    if (quiet) return;
    for (const auto& each : playing) {
        for (std::size_t done = 0; each->decoder && !each->held && done < stereo.size();) {
            const auto part = std::span(chunk).first(std::min(chunk.size(), stereo.size() - done));
            const std::size_t given = kStereo * each->Pull(part);
            for (std::size_t i = 0; i < given; ++i) stereo[done + i] += each->volume * part[i];
            done += given;
            // What has ended lets go of its decoder at once: nothing decoded is kept for a clip that is not playing.
            if (given < part.size()) each->Release();
        }
    }
    for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace pemmle
