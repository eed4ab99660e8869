// The level files that are loaded, and the loading of them.
#pragma once

#include <optional>

#include "framework/events/global_events.h"
#include "game/flow/sub_world.h"

namespace pemmle {

class WordData {
public:
    /// Null until the first has loaded.
    const SubWorld* GameNormalSubWorld() const { return normalSubWorld ? &*normalSubWorld : nullptr; }
    /// The first one raises `DataManagerInitFinish`, which the loading screen waits for.
    void SetGameNormalSubWorld(SubWorld subWorld) {
        bool isFirst = !normalSubWorld;
        normalSubWorld = std::move(subWorld);
        if (isFirst) EventDispatcher::TriggerEvent(GlobalEvents::DataManagerInitFinish);
    }

    SubWorld GameDdlSubWorld;
    GameLevel DailyGamelevel;  ///< the one loaded last

private:
    std::optional<SubWorld> normalSubWorld;
};

namespace DataManager {

/// Makes that subworld the loaded one, then calls `done`: at once when it is already. When its file is missing or bad
/// the player is told so, each time it is asked for, and `failed` is called instead. A request is dropped, `done` and
/// all, when another subworld is asked for before it arrives.
void LoadLevel(int world, int subWorld, Action<> done = {}, Action<> failed = {});
/// False once that subworld's file has been found missing or bad.
bool CanLoadLevel(int world, int subWorld);
/// Null when that subworld is not the loaded one, or has no such level.
const GameLevel* GetGameLevel(int world, int subWorld, int level);
/// The dynamic level with that number; null, which is logged, when there is none.
const GameLevel* GetDDGameLevel(int level);

}  // namespace DataManager

}  // namespace pemmle
