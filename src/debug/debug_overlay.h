// The options panel and console of debug mode.
#pragma once

namespace pemmle {

// TODO(debug)
namespace DebugOverlay {
inline void Init() {}
}  // namespace DebugOverlay

}  // namespace pemmle
