// The bar of props under a tile level.
#pragma once

#include "engine/scene/component.h"

namespace pemmle {

class PropRoot : public Component {
public:
    bool IsUsingProp() const { return false; }  // TODO(game/tile)
};

}  // namespace pemmle
