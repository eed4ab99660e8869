/*
 * Turns the map sheet into one record per world and works out which levels a world or subworld
 * covers. Build sizes the list, fills it row by row, and then gives each world the looks of its
 * variant, so the lookups afterwards need only an index.
 */
#include "game/flow/map_data.h"

#include "data/config/sheets.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

namespace {

constexpr Color kFallbackPanColor = Color::FromRgb(0x0EB42D);

bool IsSubWorld(int index) {
    return index >= 0 && index < Const::NUM_SUBWORLD;
}

int FirstLevelOf(int world, int subworld) {
    // ClassicAbsLevel counts from 1, positions here from 0.
    return XUtils::ClassicAbsLevel(world, subworld, 0) - 1;
}

}  // namespace

LevelRange LevelRange::OfWorld(int world) {
    // The end is the place just before the next world starts, so no level counts are needed here.
    return {FirstLevelOf(world, 0), FirstLevelOf(world + 1, 0) - 1};
}

LevelRange LevelRange::OfSubWorld(int world, int subworld) {
    return {FirstLevelOf(world, subworld), FirstLevelOf(world, subworld + 1) - 1};
}

std::string LevelRange::Text() const {
    return fmt::format("{}-{}", first + 1, last + 1);
}

Color MapWorldData::GetPanColor(int subworld) const {
    return IsSubWorld(subworld) ? XUtils::ConvertColor(subworlds[subworld].PanColor) : kFallbackPanColor;
}

int MapWorldData::GetCellType(int subworld) const {
    return IsSubWorld(subworld) ? subworlds[subworld].CellType : 0;
}

void MapData::Initialize() {
    Build(Sheets::kMap->dataList);
}

void MapData::Build(std::span<const MapConfig_Data> rows) {
    // The division drops a remainder: at 5 subworlds per world, 12 rows make 2 worlds, and a row
    // for world 2 is then refused below.
    worlds.assign(rows.size() / Const::NUM_SUBWORLD, {});
    for (const MapConfig_Data& row : rows) {
        if (row.WorldIndex < 0 || row.WorldIndex >= WorldCount() || !IsSubWorld(row.SubWorldIndex)) {
            Log::Error("Row {} of the map sheet belongs to no world", row.ID);
            continue;
        }
        MapWorldData& world = worlds[row.WorldIndex];
        // The first row with a name decides it; later rows of the same world leave it alone.
        if (world.WorldName.empty()) world.WorldName = row.WorldName;
        world.subworlds[row.SubWorldIndex] = {row.CellType, row.PanColor};
    }
    for (int index = 0; index < WorldCount(); ++index) {
        worlds[index].worldIndex = index;
        // World 50 takes the looks of world 2, while those below 48 copy themselves. This has to
        // follow the loop above, which fills the sources.
        worlds[index].subworlds = worlds[MapWorldVariant(index)].subworlds;
    }
}

const MapWorldData& MapData::GetMapWorldData(int worldIndex) const {
    // Negative indices give the first world. With no worlds at all the index comes out as 0 and
    // `at` throws.
    return worlds.at(std::max(std::min(worldIndex, WorldCount() - 1), 0));
}

Asset<Sprite> MapData::SubworldIcon(int world, int subworld) const {
    // Picture names count from 1: world 48, subworld 0 gives "icon_1_1".
    return SubworldIcons.GetSprite(fmt::format("icon_{}_{}", MapWorldVariant(world) + 1, subworld + 1));
}

}  // namespace pemmle
