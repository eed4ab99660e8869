// pemmle-tilegen ASSETS: writes the tile game's boards and level sheets into that folder.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tilegen/generator.h"

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: pemmle-tilegen ASSETS");
    // All texts are made before any file is opened, so a failure in Generate leaves the folder as
    // it was.
    const pemmle::tilegen::Content content = pemmle::tilegen::Generate();
    for (const auto& [name, text] : content.files) {
        std::filesystem::path path = std::filesystem::path(argv[1]) / name;
        // Flushing inside the condition also catches errors that show only when buffered text goes
        // out; files written earlier stay behind.
        if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    std::cout << content.summary;
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
