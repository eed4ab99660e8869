// Runs the fast race.
#pragma once

#include "framework/engine/system_manager.h"

namespace pemmle {

class FastRacePlaySystem : public ISystem {};  // TODO(events)

}  // namespace pemmle
