// The player's score on the home screen, which finds it by type.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

// TODO(events)
class Insight : public Component {
public:
    void Init() {}
};

}  // namespace pemmle
