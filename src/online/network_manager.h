// Sends messages to the game server and hands its replies to their handlers.
#pragma once

#include "framework/engine/module.h"

namespace pemmle {

class NetworkManager : public IModule {};  // TODO(online)

}  // namespace pemmle
