// Connects to the store and carries purchases through.
#pragma once

#include "framework/engine/module.h"

namespace pemmle {

class PurchaserManager : public IModule {};  // TODO(monetization)

}  // namespace pemmle
