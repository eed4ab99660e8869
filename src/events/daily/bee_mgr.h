// The offer of bees for a video, at the start of a level.
#pragma once

#include "engine/core/action.h"

namespace pemmle {

class BaseGame;

namespace BeeMgr {

// TODO(events)
inline void TryShowBeeAdWindow(Action<> callback, BaseGame& /*game*/) {
    callback();
}
inline int BeeCount() {
    return 0;
}
inline void UnBlock() {}
inline void OnGetAdReward() {}
inline void OnCloseAd() {}

}  // namespace BeeMgr
}  // namespace pemmle
