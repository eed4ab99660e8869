// Which rooms of the house a level opens.
#pragma once

namespace pemmle::HouseScenes {

/// Whether a room opens at exactly that level, on the player's own scale of levels.
bool HasSceneUnlock(int absLevel);
/// The id of the last room to have opened by the current level; 0 when none has.
int GetMaxUnlockSceneId();

}  // namespace pemmle::HouseScenes
