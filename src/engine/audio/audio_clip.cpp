// A clip's length comes from its file's headers, so it is known without a sound device and without decoding. The file
// is read again whenever the clip plays.
#include <cstdint>
#include <fstream>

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

/// The rate is in the first page and the count of samples in the last, which is at most this long.
double VorbisLength(std::string_view start, std::string_view end) {
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kPositionOffset = 6;
    constexpr std::string_view kPageStart("OggS\0", 5);
    const std::size_t header = start.find("\x01vorbis");
    const std::size_t lastPage = end.rfind(kPageStart);
    if (header == start.npos || lastPage == end.npos) throw AssetError("the sound is neither WAVE nor Ogg Vorbis");
    // Each page tells how many samples there are up to its end.
    return Ratio(ByteReader(end.substr(lastPage + kPositionOffset)).Read<std::uint64_t>(),
                 ByteReader(start.substr(header + kRateOffset)).Read<std::uint32_t>());
}

/// Enough of a file's start for the headers of either kind, and the most that an Ogg page can take.
constexpr std::size_t kStartBytes = 4096;
constexpr std::size_t kLongestPage = 27 + 255 + 255 * 255;

std::string ReadAt(std::ifstream& file, std::streamoff from, std::size_t count) {
    std::string bytes(count, '\0');
    file.seekg(from);
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const AssetFile& file) {
    // Music is most of a megabyte, and only its ends are needed here.
    std::ifstream stream(file.path, std::ios::binary | std::ios::ate);
    if (!stream) throw AssetError("cannot read " + file.path.string());
    const auto size = static_cast<std::size_t>(stream.tellg());
    double length = 0;
    if (size <= kStartBytes + kLongestPage) {
        const std::string bytes = ReadAt(stream, 0, size);
        length = bytes.starts_with("RIFF") ? WaveLength(bytes) : VorbisLength(bytes, bytes);
    } else if (const std::string start = ReadAt(stream, 0, kStartBytes); start.starts_with("RIFF")) {
        length = WaveLength(file.Read());
    } else {
        length = VorbisLength(start, ReadAt(stream, static_cast<std::streamoff>(size - kLongestPage), kLongestPage));
    }
    return std::make_shared<AudioClip>(AudioClip{file.name, static_cast<float>(length), file.path});
}

}  // namespace pemmle
