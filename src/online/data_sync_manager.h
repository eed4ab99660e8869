// Keeps the player's progress in step with its copy in the cloud.
#pragma once

namespace pemmle {

class DataSyncManager {
public:
    static void Init() {}          // TODO(online)
    static void DoNormalSync() {}  // TODO(online)
    /// Asks the player to choose, when cloud progress is waiting for that. True when it opened a window.
    static bool CheckToShowChooseDialog() { return false; }  // TODO(online)
};

}  // namespace pemmle
