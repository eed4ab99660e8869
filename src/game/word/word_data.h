// The level files that are loaded.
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

}  // namespace pemmle
