// Starts and stops the attribution, social and cloud services.
#pragma once

#include "engine/core/action.h"
#include "framework/engine/module.h"

namespace pemmle {

// TODO(online)
class SDKManager : public IModule {
public:
    /// The attribution receiver, as the data SDK takes it.
    Action<const std::string&> AttributionListener() { return {}; }
};

}  // namespace pemmle
