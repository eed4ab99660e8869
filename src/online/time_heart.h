// Keeps the game server's time.
#pragma once

#include "framework/engine/module.h"

namespace pemmle {

class TimeHeart : public IModule {};  // TODO(online)

}  // namespace pemmle
