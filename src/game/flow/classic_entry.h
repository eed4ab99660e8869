// The way from anywhere into the player's furthest classic level.
#pragma once

namespace pemmle::ClassicEntry {

/// Makes the furthest unlocked level the current one and loads its subworld.
void LoadLastClassicLevel();
/// The same, and then goes to play it: in the tournament's scene while a tournament is on.
void EnterClassicLevel();

}  // namespace pemmle::ClassicEntry
