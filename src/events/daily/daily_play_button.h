// The daily challenge's entry on the home screen, which finds it by type.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

// TODO(events)
class DailyPlayButton : public Component {
public:
    void InitState() {}
};

}  // namespace pemmle
