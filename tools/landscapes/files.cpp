/*
 * Builds the landscape pictures and the two tables that refer to them in memory, as a map from
 * path to contents, and leaves writing them to the caller. Each world is painted once per light of
 * the day, and the same stem names the picture and the target of its aliases, so the two agree.
 */
#include "files.h"

#include <fmt/format.h>

#include "scenes.h"

namespace pemmle::landscapes {
namespace {

constexpr int kDarkLettersCellType = 0;

std::string PicturePath(std::string_view stem) {
    return fmt::format("art/landscapes/{}.svg", stem);
}

/// Seeding by name keeps a picture as it is when others are added.
std::string Paint(std::string_view name, void (*paint)(Painter&), const Light& light) {
    unsigned seed = 0;
    // Unsigned arithmetic wraps on long names, which is well defined; "ab" gives 97 * 31 + 98 =
    // 3105.
    for (const unsigned char letter : name) seed = seed * 31 + letter;
    Painter painter(light, seed);
    paint(painter);
    return painter.Text();
}

}  // namespace

std::map<std::string, std::string> MakeFiles() {
    std::map<std::string, std::string> files;
    // Both references stay good while pictures are added, as a std::map never moves its elements.
    std::string& aliases = files["art/landscapes/aliases.csv"] = "address,target\n";
    std::string& sheet = files["sheets/MapConfig_MapConfig.csv"] =
        "ID,WorldIndex,SubWorldIndex,WorldName,CellType,PanColor,LevelColorIn,LevelColorOut\n";

    int id = 0;
    for (size_t w = 0; w < Worlds().size(); ++w) {
        const World& world = Worlds()[w];
        for (size_t s = 0; s < kDay.size(); ++s) {
            const Light& light = kDay[s];
            const auto stem = fmt::format("{}_{}", world.stem, light.name);
            const Colour pan = light.IsEvening() ? world.eveningPan : world.dayPan;
            // Seeded by the world's stem, without the light, so all its pictures start from one
            // seed.
            files[PicturePath(stem)] = Paint(world.stem, world.paint, light);
            // Addresses count from one but the sheet's indexes from zero: the first world's second
            // light is 1_2 here and 0,1 there.
            aliases += fmt::format("{0}_{1},{2}\nicon_{0}_{1},{2}\n", w + 1, s + 1, stem);
            sheet += fmt::format("{},{},{},{},{},{},{},{}\n", ++id, w, s, world.name, kDarkLettersCellType, pan.Hex(),
                                 pan.Hex(), pan.Mix(0x000000, 0.25).Hex());
        }
    }
    // Event pictures get neither an alias nor a row in the sheet.
    for (const EventPicture& picture : EventPictures()) {
        files[PicturePath(picture.stem)] = Paint(picture.stem, picture.paint, picture.light);
    }
    return files;
}

}  // namespace pemmle::landscapes
