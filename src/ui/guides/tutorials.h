// Whether a tutorial has the player's attention. The offers and notes that come by themselves, on a timer or with a
// server's answer, ask this first and wait until the tutorial is done, so that none replaces or covers a tutorial
// before it has been read.
//
//     if (Tutorials::Showing()) co_await Tutorials::Over();
//     OfferBees();
//
// A pop-up that greets the player as a level begins waits for the level's tutorials as well, which begin as its
// letters come in: opened before them, it would be hidden by a tutorial's window and come back over the board that the
// window leads into.
//
//     if (Tutorials::InTheWay()) co_await Tutorials::OutOfTheWay();
#pragma once

#include "engine/scene/routine.h"

namespace pemmle::Tutorials {

/// A window that a tutorial opened is open or on its way, a level's guide has its board up, or a screen's pointing
/// guide shows.
bool Showing();

/// Over once nothing of the above shows. It asks for no frames of its own: a tutorial ends with a tap, or with its
/// window's or its board's exit, which run frames enough.
Wait Over();

/// A tutorial shows, or the level on screen has yet to show its letters and so to begin its tutorials.
bool InTheWay();

/// Over once neither is so. The letters come in frames of their own, as a tutorial ends in them.
Wait OutOfTheWay();

}  // namespace pemmle::Tutorials
