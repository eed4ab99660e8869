// pemmle-sounds: synthesises the effects and the music, and prints how each one measures.
#include <fmt/format.h>

#include <set>

#include "effects.h"
#include "music.h"
#include "ogg_file.h"

using namespace pemmle::sounds;

// Returns 2 for wrong arguments, 1 for an unknown name or an exception, and 0 otherwise. An
// unknown name does not stop the others from being written.
int main(int argc, char** argv) try {
    if (argc < 2 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "Usage: pemmle-sounds ASSETS_FOLDER [NAME...]\n");
        return 2;
    }
    const auto folder = std::filesystem::path(argv[1]) / "sounds";
    std::filesystem::create_directories(folder);
    std::set<std::string_view> wanted(argv + 2, argv + argc);
    // Noted before any name is erased, because the set also runs empty once every requested sound
    // has been found.
    const bool wantsAll = wanted.empty();

    const auto write = [&](const auto& sounds) {
        for (const auto& sound : sounds) {
            // Crossing off each name as it is found leaves only the unknown ones for the message
            // at the end.
            if (!wantsAll && wanted.erase(sound.stem) == 0) continue;
            const Clip clip = Render(sound);
            WriteOgg(folder / fmt::format("{}.ogg", sound.stem), clip);
            fmt::print("{:26} {:6.2f} s  peak {:5.1f} dB  loudest moment {:5.1f} dB  overall {:5.1f} dB\n", sound.stem,
                       Seconds(clip), Decibels(Peak(clip)), MomentaryLoudness(clip), IntegratedLoudness(clip));
        }
    };
    write(Effects());
    write(Songs());
    for (const auto name : wanted) fmt::print(stderr, "There is no sound called {}\n", name);
    return wanted.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
