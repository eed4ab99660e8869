// Switches for developers.
#pragma once

namespace pemmle::DevelopmentOnly {

/// Tutorial cells show their letters from the start.
inline bool lettershown = false;

}  // namespace pemmle::DevelopmentOnly
