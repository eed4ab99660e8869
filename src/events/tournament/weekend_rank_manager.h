// Runs the weekend tournament.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

// TODO(events)
class WeekendRankManager : public Component {
public:
    /// Empty until `Init`.
    static inline Ref<WeekendRankManager> Instance;

    static void Init() {}
    std::string DynamicChangeScene(const std::string& sceneName) { return sceneName; }
    void OnCompleteLevel() {}
    void RequestConfig() {}
};

}  // namespace pemmle
