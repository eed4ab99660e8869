// Brings the bundles in the data folder up to the server's version. Nothing is replaced until all have arrived.
#pragma once

#include "engine/core/action.h"

namespace pemmle::ResourceUpdater {

/// `finishcallback` runs once, whether bundles were replaced, none were needed or a step failed.
void CheckUpdate(Action<> finishcallback);

}  // namespace pemmle::ResourceUpdater
