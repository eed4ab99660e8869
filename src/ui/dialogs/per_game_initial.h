// The prompts that may come up when a level starts.
#pragma once

namespace pemmle::PerGameInitial {

inline void GameBeginningCheck() {}  // TODO(ui)

}  // namespace pemmle::PerGameInitial
