// A flying coin: it swells, swings to one side and back, shrinks, and is gone when its time is up.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

class DestroyAfterTime : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both are read when the component starts.
    float time = 1;
    float offsetx = 0;

protected:
    void OnStart() override;

private:
    Ref<SceneObject> coin;
};

}  // namespace pemmle
