// Starts and stops the attribution, social and cloud services.
#pragma once

#include "engine/core/action.h"
#include "framework/engine/module.h"

namespace pemmle {

class SDKManager : public IModule {};  // TODO(online)

}  // namespace pemmle
