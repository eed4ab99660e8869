// The offer of bees for a video, at the start of a fresh level. Its counts last until a restart.
#pragma once

#include "engine/core/action.h"

namespace pemmle {

class BaseGame;

namespace BeeMgr {

/// `callback` lets the level go on: at once, or when the offer is on screen.
void TryShowBeeAdWindow(Action<> callback, BaseGame& game);
/// How many bees a video brings.
int BeeCount();
/// Counts an offer that has brought no bees and lets the level go on. Only the first call for an offer does anything.
void UnBlock();
/// The bees' video was watched to its end.
void OnGetAdReward();
/// Any video has closed.
void OnCloseAd();

}  // namespace BeeMgr
}  // namespace pemmle
