// Which command answers each `GameEvent`.
#pragma once

namespace pemmle {

/// Binds them all, then draws the player's test group.
void InitGameCommand();

}  // namespace pemmle
