// The player's score on the home screen, which finds it by type.
#pragma once

#include "engine/draw/text.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Insight : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

private:
    Ref<Text> insightText;
};

}  // namespace pemmle
