// The calendar of the daily challenge.
#pragma once

#include "engine/draw/canvas.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

// TODO(events)
class DailyChallengeDialog : public Component {
public:
    /// Takes over the loading screen that holds the stars just won.
    void SetThreeStarTransform(Ref<SceneObject> /*threeStars*/, Ref<Canvas> /*canvas*/) {}
};

}  // namespace pemmle
