// Coins that fly to the screen's coin display. They only animate: crediting them is up to the caller.
//
//     co_await SingleCoinFly::FlyGolds(chest->WorldPosition());
//
// A start is a point of the world or, with `isLocal`, of the windows' top layer.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

struct CoinRow {
    static constexpr int kMostCoins = 8;

    Vec2 from;
    bool fromLocalPos = false;
    /// Where they go when no display says where.
    Ref<SceneObject> toPos{};
    int count = kMostCoins;
    Action<> callback{};
    float delay = 0;
};

namespace FlyUtil {

/// Coins leaving one after another. It ends when the last has arrived.
Routine Fly(CoinRow row);

}  // namespace FlyUtil

namespace SingleCoinFly {

/// A full row.
Routine FlyGolds(Vec2 from, bool isLocal = false);
/// One coin. It ends as the coin leaves.
Routine FlySingleGolds(Vec2 from, float seconds, bool isLocal = false);

}  // namespace SingleCoinFly
}  // namespace pemmle
