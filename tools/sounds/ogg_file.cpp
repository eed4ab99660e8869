/*
 * Turns a clip into an Ogg Vorbis stream and back. Writing passes the frames in chunks through one
 * encoder: libvorbis gathers them into blocks, blocks become packets, libogg packs these into
 * pages, and the pages go to the output. The three header packets leave on construction, before
 * any sound, and one last empty write must close the stream. Reading decodes floats until the end
 * and makes two channels of whatever the file has.
 */
#include "ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>

namespace pemmle::sounds {
namespace {

constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr float kQuality = 0.4f;
constexpr int kStreamSerial = 1;  // Fixed, so that the same sound gives the same bytes.

class Encoder {
public:
    explicit Encoder(std::ostream& out) : out(out) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, kChannels, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("Cannot start the Vorbis encoder");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, kStreamSerial);
        WriteHeaders();
    }
    // The libvorbis structures point to one another and own memory, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        // Tears down in the reverse order of setup, since the block refers to the state and the
        // state to the info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    /// No frames at all end the stream.
    void Write(std::span<const Frame> frames) {
        // The library owns this buffer, with room for kChunkFrames per channel, so a caller must
        // not pass more frames than that.
        float** channels = vorbis_analysis_buffer(&state, kChunkFrames);
        for (size_t i = 0; i < frames.size(); ++i) {
            channels[0][i] = frames[i][0];
            channels[1][i] = frames[i][1];
        }
        vorbis_analysis_wrote(&state, static_cast<int>(frames.size()));
        // A chunk may complete no block or several, so both loops drain whatever is ready.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) == 1;) {
                ogg_stream_packetin(&stream, &packet);
            }
        }
        // Pageout holds packets back until a page is worth sending; the closing call flushes so
        // that the tail is not lost.
        WritePages(frames.empty() ? ogg_stream_flush : ogg_stream_pageout);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis in Ogg needs the sound to begin on a fresh page, hence the flush after the
        // headers.
        WritePages(ogg_stream_flush);
    }

    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out;
    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
};

}  // namespace

void WriteOgg(const std::filesystem::path& path, const Clip& clip) {
    std::ofstream file(path, std::ios::binary);
    Encoder encoder(file);
    // 2500 frames go as 1024, 1024 and 452; no chunk here is empty, which would end the stream
    // early.
    for (size_t first = 0; first < clip.size(); first += kChunkFrames) {
        encoder.Write(std::span(clip).subspan(first, std::min<size_t>(kChunkFrames, clip.size() - first)));
    }
    encoder.Write({});
    // A file that could not be opened also shows up here, as the stream keeps its failed state.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

Clip ReadOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("Cannot read " + path.string());
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    // A mono file has its one channel copied to both sides; channels beyond the second are
    // ignored.
    const int rightChannel = ov_info(&file, -1)->channels > 1 ? 1 : 0;

    Clip clip;
    float** channels = nullptr;
    while (const long count = ov_read_float(&file, &channels, kChunkFrames, nullptr)) {
        if (count < 0) throw std::runtime_error("Damaged sound in " + path.string());
        for (long i = 0; i < count; ++i) clip.push_back({channels[0][i], channels[rightChannel][i]});
    }
    return clip;
}

}  // namespace pemmle::sounds
