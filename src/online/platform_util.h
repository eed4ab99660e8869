// What the game asks of the device.
#pragma once

#include <string>

#include "engine/core/settings.h"

namespace pemmle {

namespace PlatformUtil {

// TODO(online)
inline std::string GetIDFA() {
    return {};
}
inline std::string GetDeviceId() {
    return {};
}
inline bool GetAppIsRelease(bool /*ignoreForce*/) {
    return !Settings::Launch().debug;
}

}  // namespace PlatformUtil

}  // namespace pemmle
