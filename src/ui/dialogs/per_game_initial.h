// The prompts that may come up when a level starts.
#pragma once

namespace pemmle::PerGameInitial {

/// Asks for a rating, once at each of two levels, until the player has given one.
void GameBeginningCheck();

}  // namespace pemmle::PerGameInitial
