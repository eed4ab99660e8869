// How the game's memory is kept, so that what a screen used is given back once the screen has gone.
#pragma once

namespace pemmle::Allocator {

/// Sets the allocator up for a game that rests most of the time: one pool for every thread, and large blocks (bitmaps,
/// decoded sounds) taken from the system and handed back whole. Call it first, before any thread starts.
void SetUp();

/// Hands back to the system the free pages inside the pool, as after a change of scene.
void GiveBack();

}  // namespace pemmle::Allocator
