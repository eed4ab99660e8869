// Whether a tutorial has the player's attention. The offers and notes that come by themselves, on a timer or with a
// server's answer, ask this first and wait until the tutorial is done, so that none replaces or covers a tutorial
// before it has been read.
//
//     if (Tutorials::Showing()) co_await Tutorials::Over();
//     OfferBees();
#pragma once

#include "engine/scene/routine.h"

namespace pemmle::Tutorials {

/// A window that a tutorial opened is open or on its way, a level's guide has its board up, or a screen's pointing
/// guide shows.
bool Showing();

/// Over once nothing of the above shows. It asks for no frames of its own: a tutorial ends with a tap, or with its
/// window's or its board's exit, which run frames enough.
Wait Over();

}  // namespace pemmle::Tutorials
