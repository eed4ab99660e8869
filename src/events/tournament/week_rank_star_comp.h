// The counter of the stars collected in a tournament level.
#pragma once

#include "engine/layout/layout.h"

namespace pemmle {

// TODO(events)
/// How stars fly: seconds and scales.
struct WeekRankParam {
    /// The scene's, or else the defaults.
    static WeekRankParam OfScene() { return {}; }

    float GetStarFlyTime = 0.5f;
    float GetStarFlyInterTime = 0;
    float GetStarFlyInterBaseTime = 0.1f;
    float GetStarStartScale = 0.21f;
    float GetStarEndScale = 0.3f;
    float GetStarScaleTime = 0.3f;
};

class WeekRankStarComp : public Component {
public:
    void SetParent(Ref<SceneObject> /*parent*/) {}
    void ResetParent() {}
    void PlayEndAni(float /*duration*/) {}

    Asset<Layout> StarPrefab;
    Ref<SceneObject> starTrans;
};

}  // namespace pemmle
