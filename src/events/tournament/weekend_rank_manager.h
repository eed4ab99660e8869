// Runs the weekend tournament.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Sprite;

// TODO(events)
class WeekendRankManager : public Component {
public:
    /// Empty until `Init`.
    static inline Ref<WeekendRankManager> Instance;

    static constexpr int kHeadCount = 50;

    /// Any number leads to one of the heads.
    static Asset<Sprite> GetHeaderIcon(int index);

    static void Init() {}
    std::string DynamicChangeScene(const std::string& sceneName) { return sceneName; }
    void OnCompleteLevel() {}
    void RequestConfig() {}
};

}  // namespace pemmle
