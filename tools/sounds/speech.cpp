/*
 * Makes spoken clips by running an outside program and cleaning up what it writes. The words go
 * into a text file in a temporary folder, the synthesiser turns that into a WAV file, and the
 * samples are read, resampled to kSampleRate, raised to full scale and trimmed at the front. The
 * steps build on one another: the file's own rate comes out of the reading and feeds the
 * resampling, and the trimming relies on the level already being raised. Failures along the way
 * are thrown as exceptions, and the folder is removed either way.
 */
#include "speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; it hands our environment, with its PATH, to the
// child.
extern char** environ;

namespace pemmle::sounds {
namespace {

constexpr std::string_view kSynthesiser = "text2wave";

/// A folder of its own for one run of the synthesiser, removed with everything in it.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pemmle-speech-XXXXXX").string();
        // mkdtemp replaces the six X characters in place with a unique ending, so it needs a
        // writable string.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make a folder for the voice");
        folder = pattern;
    }
    // With a copy, the first destructor to run would delete the folder under the other.
    Scratch(const Scratch&) = delete;
    ~Scratch() {
        // The overload with an error code does not report failure by throwing, which matters in a
        // destructor that may run during another exception.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path operator/(std::string_view name) const { return folder / name; }

private:
    std::filesystem::path folder;
};

/// Runs a program without a shell, so that nothing in the words is read as a command.
void Run(std::vector<std::string> arguments) {
    // These pointers lead into the strings of `arguments`, which is taken by value and so stays
    // alive and writable through the spawn. The list must end with a null.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error(std::string(kSynthesiser) +
                                 " is missing: install festival and festvox-us-slt-hts to make the spoken effects");
    }
    int status = 0;
    // Only a normal exit with status 0 counts as success; a child killed by a signal fails the
    // WIFEXITED test.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(std::string(kSynthesiser) + " failed");
    }
}

// Builds a little-endian number from its last byte down: 0x44 0xAC gives 0xAC44, which is 44100.
// The cast to unsigned char keeps bytes of 0x80 and above from spreading their sign over the
// result.
uint32_t ReadLittle(const std::string& bytes, size_t at, int count) {
    if (at + static_cast<size_t>(count) > bytes.size()) throw std::runtime_error("The voice's WAV file is cut short");
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Reads 16-bit PCM, the only kind that the synthesiser writes, as a clip at the file's own rate.
Clip ReadWav(const std::filesystem::path& path, int& rate) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        throw std::runtime_error("The voice wrote no WAV file");
    }
    int channels = 0;
    // Walks the chunks, each a four-letter name and a four-byte size before its body. Names other
    // than these two are skipped, but the format must come before the data, whose frame size
    // depends on it.
    for (size_t chunk = 12; chunk + 8 <= bytes.size();) {
        const std::string id = bytes.substr(chunk, 4);
        const size_t size = ReadLittle(bytes, chunk + 4, 4);
        const size_t body = chunk + 8;
        if (id == "fmt ") {
            if (ReadLittle(bytes, body, 2) != 1 || ReadLittle(bytes, body + 14, 2) != 16) {
                throw std::runtime_error("The voice's WAV file is not 16-bit PCM");
            }
            channels = static_cast<int>(ReadLittle(bytes, body + 2, 2));
            rate = static_cast<int>(ReadLittle(bytes, body + 4, 4));
        } else if (id == "data") {
            if (channels < 1) throw std::runtime_error("The voice's WAV file has its data before its format");
            Clip clip;
            const size_t frameBytes = 2 * static_cast<size_t>(channels);
            // A declared size that runs past the end of the file is cut to the bytes present, and
            // an incomplete last frame is dropped.
            for (size_t at = body; at + frameBytes <= body + std::min(size, bytes.size() - body); at += frameBytes) {
                float sum = 0;
                for (int channel = 0; channel < channels; ++channel) {
                    sum += static_cast<float>(static_cast<int16_t>(ReadLittle(bytes, at + 2 * channel, 2)));
                }
                // The channels are averaged and scaled to between -1 and 1: a stereo frame of
                // 16384 and 0 becomes 0.25 on both sides.
                const float sample = sum / static_cast<float>(channels) / 32768;
                clip.push_back({sample, sample});
            }
            return clip;
        }
        // RIFF pads bodies of odd size with one byte, so a body of 5 bytes advances by 8 + 5 + 1 =
        // 14.
        chunk = body + size + size % 2;
    }
    throw std::runtime_error("The voice's WAV file holds no sound");
}

// to_chars ignores the locale, so the decimal mark stays a dot, as the Scheme expression needs:
// 1.25 becomes "1.250".
std::string Number(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3).ptr;
    return {text.data(), end};
}

/// The voice breathes in before it speaks: the clip starts a moment before the first word.
void DropLeadingSilence(Clip& clip) {
    constexpr double kQuiet = 0.01;
    constexpr double kLeadIn = 0.01;
    const auto first =
        std::find_if(clip.begin(), clip.end(), [](const Frame& frame) { return std::abs(frame[0]) > kQuiet; });
    // Taking the smaller distance keeps the lead-in from reaching before the clip's beginning when
    // the word starts almost at once.
    clip.erase(clip.begin(), first - std::min(first - clip.begin(), static_cast<ptrdiff_t>(Frames(kLeadIn))));
}

}  // namespace

Clip Resample(const Clip& clip, int fromRate) {
    constexpr int kReach = 32;  // Input samples on each side of an output one.
    // Input frames per output frame: at a step of 0.5, 1000 frames become 2000.
    const double step = static_cast<double>(fromRate) / kSampleRate;
    // Falls below 1 only when the rate is being lowered, to filter out frequencies that the new
    // rate cannot hold and would fold back as false tones.
    const double cutoff = std::min(1.0, 1 / step);
    const auto frames = static_cast<size_t>(std::floor(static_cast<double>(clip.size()) / step));
    Clip out(frames);
    for (size_t n = 0; n < frames; ++n) {
        const double position = static_cast<double>(n) * step;
        const auto centre = static_cast<ptrdiff_t>(std::floor(position));
        Frame sum{};
        for (ptrdiff_t k = centre - kReach + 1; k <= centre + kReach; ++k) {
            // Frames beyond either end count as silence.
            if (k < 0 || k >= static_cast<ptrdiff_t>(clip.size())) continue;
            const double offset = position - static_cast<double>(k);
            const double x = std::numbers::pi * cutoff * offset;
            // The limit at zero, where the division would be 0 / 0.
            const double sinc = x == 0 ? 1 : std::sin(x) / x;
            const double edge = offset / kReach;
            // Fades the endless sinc to zero at kReach: at an edge of 1 it is 0.42 - 0.5 + 0.08 =
            // 0. A hard cut would add ringing.
            const double blackman =
                0.42 + 0.5 * std::cos(std::numbers::pi * edge) + 0.08 * std::cos(2 * std::numbers::pi * edge);
            const auto weight = static_cast<float>(cutoff * sinc * blackman);
            sum[0] += weight * clip[static_cast<size_t>(k)][0];
            sum[1] += weight * clip[static_cast<size_t>(k)][1];
        }
        out[n] = sum;
    }
    return out;
}

Clip Speak(std::string_view words, double rate) {
    // Must outlive the reading of the WAV file, since its destructor deletes it.
    const Scratch scratch;
    const auto text = scratch / "words.txt";
    const auto wave = scratch / "words.wav";
    // The temporary stream closes at the end of this statement, so the words are on disk before
    // the program starts.
    std::ofstream(text) << words << '\n';
    // The voice's engine reads "-r" as its speed: above 1 is faster.
    Run({std::string(kSynthesiser), "-eval", "(" + std::string(kSpeaker) + ")", "-eval",
         "(set! hts_engine_params (append hts_engine_params '((\"-r\" " + Number(rate) + "))))", "-o", wave.string(),
         text.string()});
    int fromRate = 0;
    const Clip said = ReadWav(wave, fromRate);
    Clip clip = Resample(said, fromRate);
    // Has to come before the gain below, as silence has no finite level in decibels.
    if (clip.empty() || Peak(clip) == 0) throw std::runtime_error("The voice said nothing for: " + std::string(words));
    Amplify(clip, -Decibels(Peak(clip)));
    DropLeadingSilence(clip);
    return clip;
}

}  // namespace pemmle::sounds
