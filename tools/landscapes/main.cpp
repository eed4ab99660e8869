// pemmle-landscapes: paints the backgrounds and writes the map's sheet.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "files.h"

// The names may hold folders of their own, so parents are created first.
int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "Usage: pemmle-landscapes ASSETS_FOLDER\n");
        return 2;
    }
    for (const auto& [name, text] : pemmle::landscapes::MakeFiles()) {
        const auto path = std::filesystem::path(argv[1]) / name;
        std::filesystem::create_directories(path.parent_path());
        // The flush inside the condition brings out a late write error, such as a full disk, while
        // the stream can still report it.
        if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
            fmt::print(stderr, "Cannot write {}\n", path.string());
            return 1;
        }
    }
}
