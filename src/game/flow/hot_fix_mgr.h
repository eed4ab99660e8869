// The place in the start-up at which a patch to the game's code would be applied.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/routine.h"

namespace pemmle::HotFixMgr {

inline constexpr char patchName[] = "game_code.patch.bytes";

/// Looks for the patch once a second, five times at most, then calls back. The game runs no code from data, so any
/// patch but the empty one is rejected, which is logged.
Routine Init(Action<> callback);

}  // namespace pemmle::HotFixMgr
