/*
 * Polls for a patch asset, refuses whatever has content, and lets start-up go on through the
 * callback either way.
 */
#include "game/flow/hot_fix_mgr.h"

#include "engine/assets/assets.h"

namespace pemmle {

namespace {

constexpr int kMostWaits = 5;
constexpr float kWaitTime = 1;

}  // namespace

Routine HotFixMgr::Init(Action<> callback) {
    Asset<TextAsset> patch;
    for (int waits = 0; waits < kMostWaits && !patch; ++waits) {
        // The wait comes before the look, so even a patch that is already there costs one second.
        co_await Seconds(kWaitTime);
        patch = Assets::TryLoad<TextAsset>(patchName);
    }
    if (patch && !patch->text.empty()) Log::Error("Could not load {}: this game takes no code patches", patchName);
    callback();
}

}  // namespace pemmle
