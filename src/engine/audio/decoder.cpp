// Ogg Vorbis is decoded as it is read from the file, on the sound device's thread; only the headers are read when the
// clip starts. WAVE is sound as it is stored already, so it is read whole and converted to floats when it starts.
#include "engine/audio/decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace pemmle {
namespace {

constexpr int kStereo = 2;

std::string Start(const std::filesystem::path& path) {
    std::string start(4, '\0');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw AssetError("cannot read " + path.string());
    start.resize(std::fread(start.data(), 1, start.size(), file));
    std::fclose(file);
    return start;
}

class VorbisDecoder final : public Decoder {
public:
    explicit VorbisDecoder(const AudioClip& clip) {
        std::FILE* file = std::fopen(clip.path.c_str(), "rb");
        if (!file) throw AssetError("cannot read " + clip.path.string());
        // The device's thread reads the file as it plays it, and must not wait for the disk: the system is asked to
        // read all of it now, in the background, into its own cache.
        posix_fadvise(fileno(file), 0, 0, POSIX_FADV_WILLNEED);
        int error = 0;
        // The decoder closes the file when it is closed, and when it fails to open.
        // NOLINTNEXTLINE(clang-analyzer-unix.Stream)
        vorbis = stb_vorbis_open_file(file, /*close_handle_on_close=*/1, &error, nullptr);
        if (!vorbis) throw AssetError(fmt::format("its Ogg Vorbis stream cannot be read (error {})", error));
        const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
        channels = std::min(info.channels, kStereo);
        rate = static_cast<int>(info.sample_rate);
    }
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder() override { stb_vorbis_close(vorbis); }

    std::size_t Read(std::span<float> stereo) override {
        const std::size_t wanted = stereo.size() / kStereo;
        const int given = stb_vorbis_get_samples_float_interleaved(vorbis, channels, stereo.data(),
                                                                   static_cast<int>(wanted) * channels);
        const auto frames = static_cast<std::size_t>(std::max(given, 0));
        if (channels == 1) {
            // From the last frame back, so that each mono sample is read before its place is written.
            for (std::size_t frame = frames; frame-- > 0;) stereo[2 * frame] = stereo[2 * frame + 1] = stereo[frame];
        }
        return frames;
    }

    void Rewind() override { stb_vorbis_seek_start(vorbis); }
    int Rate() const override { return rate; }

private:
    stb_vorbis* vorbis = nullptr;
    int channels = kStereo;
    int rate = 0;
};

class WaveDecoder final : public Decoder {
public:
    explicit WaveDecoder(const AudioClip& clip) {
        SDL_AudioSpec wave{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(clip.path.c_str(), &wave, &data, &length)) {
            throw AssetError(fmt::format("its WAVE data cannot be read: {}", SDL_GetError()));
        }
        SDL_AudioCVT conversion;
        SDL_BuildAudioCVT(&conversion, wave.format, wave.channels, wave.freq, AUDIO_F32SYS, kStereo, wave.freq);
        std::vector<Uint8> converted(static_cast<std::size_t>(length) * std::max(conversion.len_mult, 1));
        std::copy_n(data, length, converted.begin());
        SDL_FreeWAV(data);
        conversion.buf = converted.data();
        conversion.len = static_cast<int>(length);
        if (conversion.needed && SDL_ConvertAudio(&conversion) < 0) {
            throw AssetError(fmt::format("its WAVE data cannot be converted: {}", SDL_GetError()));
        }
        const std::size_t bytes = conversion.needed ? conversion.len_cvt : length;
        samples.resize(bytes / sizeof(float));
        std::copy_n(converted.data(), samples.size() * sizeof(float), reinterpret_cast<Uint8*>(samples.data()));
        rate = wave.freq;
    }

    std::size_t Read(std::span<float> stereo) override {
        const std::size_t count = std::min(stereo.size(), samples.size() - next) / kStereo * kStereo;
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(next), count, stereo.begin());
        next += count;
        return count / kStereo;
    }

    void Rewind() override { next = 0; }
    int Rate() const override { return rate; }

private:
    std::vector<float> samples;
    std::size_t next = 0;
    int rate = 0;
};

}  // namespace

std::unique_ptr<Decoder> Decoder::Open(const AudioClip& clip) {
    if (Start(clip.path) == "RIFF") return std::make_unique<WaveDecoder>(clip);
    return std::make_unique<VorbisDecoder>(clip);
}

}  // namespace pemmle
