// A clip's length comes from its file's headers, so it is known without a sound device and without decoding. The file
// is read again whenever the clip plays.
#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/core/bytes.h"

namespace pemmle {
namespace {

double Ratio(std::uint64_t amount, std::uint32_t perSecond) {
    if (perSecond == 0) throw AssetError("the sound has no rate");
    return static_cast<double>(amount) / perSecond;
}

double WaveLength(std::string_view bytes) {
    constexpr std::size_t kFileHeaderSize = 12;
    constexpr std::size_t kByteRateOffset = 8;
    ByteReader reader(bytes);
    reader.Take(kFileHeaderSize);
    std::uint32_t bytesPerSecond = 0;
    while (true) {
        const std::string_view name = reader.Take(4);
        const std::size_t size = reader.Read<std::uint32_t>();
        if (name == "data") return Ratio(std::min(size, reader.Remaining()), bytesPerSecond);
        const std::string_view chunk = reader.Take(size + size % 2);
        if (name == "fmt ") bytesPerSecond = ByteReader(chunk.substr(kByteRateOffset)).Read<std::uint32_t>();
    }
}

double VorbisLength(std::string_view bytes) {
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kPositionOffset = 6;
    constexpr std::string_view kPageStart("OggS\0", 5);
    const std::size_t header = bytes.find("\x01vorbis");
    const std::size_t lastPage = bytes.rfind(kPageStart);
    if (header == bytes.npos || lastPage == bytes.npos) throw AssetError("the sound is neither WAVE nor Ogg Vorbis");
    // Each page tells how many samples there are up to its end.
    return Ratio(ByteReader(bytes.substr(lastPage + kPositionOffset)).Read<std::uint64_t>(),
                 ByteReader(bytes.substr(header + kRateOffset)).Read<std::uint32_t>());
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const AssetFile& file) {
    const std::string bytes = file.Read();
    const double length = bytes.starts_with("RIFF") ? WaveLength(bytes) : VorbisLength(bytes);
    return std::make_shared<AudioClip>(AudioClip{file.name, static_cast<float>(length), file.path});
}

}  // namespace pemmle
