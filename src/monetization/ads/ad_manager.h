// Decides when adverts are shown, and shows them.
#pragma once

#include "framework/engine/module.h"

namespace pemmle {

class AdManager : public IModule {};  // TODO(monetization)

}  // namespace pemmle
