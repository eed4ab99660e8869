// The testers' options panel, console and gesture. docs/debugging.md says how to open them.
#pragma once

namespace pemmle::DebugOverlay {

/// Starts them for the rest of the run, unless this is a release build. "forceRelease" does not count: it is switched
/// off again from here.
void Init();

}  // namespace pemmle::DebugOverlay
