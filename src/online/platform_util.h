// What the game asks of the device.
#pragma once

#include <string>

#include "engine/core/settings.h"

namespace pemmle {

namespace PlatformUtil {

// TODO(online)
inline void Init() {}
inline std::string GetDeviceModel() {
    return {};
}
inline std::string GetOperatingSystem() {
    return {};
}
inline std::string GetSystemLanguage() {
    return {};
}
inline std::string GetVersionName() {
    return {};
}
inline std::string GetNativeCountry() {
    return {};
}
inline int GetNotificationBackId() {
    return 0;
}
/// To the support address.
inline void OpenURL(const std::string& /*url*/) {}
inline void SendEmail(const std::string& /*subject*/, const std::string& /*body*/) {}
inline std::string GetAdId() {
    return {};
}
inline std::string GetIDFA() {
    return {};
}
inline std::string GetDeviceId() {
    return "desktop";
}
inline bool GetAppIsRelease(bool /*ignoreForce*/) {
    return !Settings::Launch().debug;
}

}  // namespace PlatformUtil

}  // namespace pemmle
