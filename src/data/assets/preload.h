// Brings a fresh or an updated preference store into shape.
#pragma once

namespace pemmle::Preload {

/// Gives the scores and the user id their first values, and notes the version that is running.
void Init();

}  // namespace pemmle::Preload
