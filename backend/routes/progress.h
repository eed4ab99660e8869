// What other routes may know of the players' stored progress.
#pragma once

#include "backend/core/route.h"

namespace pemmle::backend {

/// The newest record that the calling device has stored; an empty object when there is none.
Json LatestProgress(Call& call);

}  // namespace pemmle::backend
