// Keeps the game server's time.
#pragma once

#include "engine/core/time.h"
#include "framework/engine/module.h"

namespace pemmle {

// TODO(online)
class TimeHeart : public IModule {
public:
    UtcTime ServerTime() const { return Time::UtcNow(); }
};

}  // namespace pemmle
