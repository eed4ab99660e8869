// The worlds of the map: their names, the look of each subworld, and the levels that each covers.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/config/const.h"
#include "engine/core/math.h"
#include "engine/draw/sprite.h"

namespace pemmle {

struct MapConfig_Data;

/// A run of classic levels, as positions from 0 among them all. Both ends belong to it.
struct LevelRange {
    static LevelRange OfWorld(int world);
    static LevelRange OfSubWorld(int world, int subworld);

    int Count() const { return last - first + 1; }
    /// As the player counts: "13-30".
    std::string Text() const;

    int first = 0;
    int last = 0;
};

struct MapSubWorldData {
    int CellType = 0;
    std::string PanColor;  ///< "RRGGBB"
};

struct MapWorldData {
    /// Both give a default for a subworld that does not exist.
    Color GetPanColor(int subworld) const;
    int GetCellType(int subworld) const;

    int worldIndex = 0;
    std::string WorldName;
    std::array<MapSubWorldData, Const::NUM_SUBWORLD> subworlds;
};

class MapData {
public:
    /// Later worlds repeat the looks of these.
    static constexpr int TotalResourceWorldCount = 48;

    void Initialize();
    /// Rows that belong to no complete world are logged and left out.
    void Build(std::span<const MapConfig_Data> rows);

    int WorldCount() const { return static_cast<int>(worlds.size()); }
    int SubWorldCount() const { return WorldCount() * Const::NUM_SUBWORLD; }
    /// Past the last world, which is where a player who has finished stands, it gives the last.
    const MapWorldData& GetMapWorldData(int worldIndex) const;
    /// The world whose pictures this one uses.
    static int MapWorldVariant(int worldIndex) { return worldIndex % TotalResourceWorldCount; }
    /// Null when there is none.
    Asset<Sprite> SubworldIcon(int world, int subworld) const;

private:
    std::vector<MapWorldData> worlds;
    SpriteAtlas SubworldIcons{"IconAtlas.spriteatlas"};
};

}  // namespace pemmle
