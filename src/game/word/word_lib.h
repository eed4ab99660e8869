// All the classic levels as one library in memory. Play itself reads one subworld's file at a time.
#pragma once

#include <algorithm>
#include <vector>

#include "game/flow/sub_world.h"

namespace pemmle {

struct World {
    int index = 0;
    std::vector<SubWorld> subworldlist;
};

struct WordLib {
    int wordVersion = 0;
};

/// Each look-up answers null, or 0, for what is not there.
struct ClassicWordLib : WordLib {
    /// By position. The others find a world by its own `index`.
    const World* GetWorldByIndex(int index) const {
        return index >= 0 && index < GetWorldCount() ? &worldlist[index] : nullptr;
    }

    const SubWorld* GetSubWorldByIndex(int worldIndex, int subWorldIndex) const {
        auto world = std::ranges::find(worldlist, worldIndex, &World::index);
        bool isThere =
            world != worldlist.end() && subWorldIndex >= 0 && subWorldIndex < std::ssize(world->subworldlist);
        return isThere ? &world->subworldlist[subWorldIndex] : nullptr;
    }

    const GameLevel* GetGameLevel(int world, int subWorld, int level) const {
        const SubWorld* found = GetSubWorldByIndex(world, subWorld);
        return found ? found->GetGameLevel(level) : nullptr;
    }

    int GetWorldCount() const { return static_cast<int>(worldlist.size()); }

    int GetSubWorldCount() const {
        int count = 0;
        for (const World& world : worldlist) count += static_cast<int>(world.subworldlist.size());
        return count;
    }

    int GetGameLevelCount(int world, int subWorld) const {
        const SubWorld* found = GetSubWorldByIndex(world, subWorld);
        return found ? static_cast<int>(found->gamelevellist.size()) : 0;
    }

    std::vector<World> worldlist;
};

}  // namespace pemmle
