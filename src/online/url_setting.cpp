/*
 * Puts addresses together from the settings at each call, so a changed setting or debug mode
 * counts from the next call on. Endpoint and BundleReleaseUrl both build on Service.
 */
#include "online/url_setting.h"

#include <fmt/format.h>

#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "framework/engine/game_setting.h"
#include "online/platform_util.h"

namespace pemmle {

std::string URLSetting::Service(std::string_view name, std::string_view path) {
    std::string address = Settings::GetString(fmt::format("services.{}", name), "/");
    // This must precede the slash check: a missing setting is "/", becomes the server's address
    // plus "/", and only then meets the path.
    if (address.starts_with('/')) address.insert(0, Settings::Launch().serverUrl);
    // Of two slashes that meet, one goes: "host/" and "/getTime" give "host/getTime". With an
    // empty path the slash stays.
    if (address.ends_with('/') && path.starts_with('/')) address.pop_back();
    return address.append(path);
}

std::string URLSetting::Endpoint::operator()() const {
    if (host == Host::GameServer) return Service("gameServer", path);
    return Service(host == Host::EventFunctions && GameSetting::IsDebugMode ? "testFunctions" : "functions", path);
}

std::string PathConst::BundleReleaseUrl() {
    const char* build = PlatformUtil::GetAppIsRelease(false) ? "Release" : "Debug";
    return URLSetting::Service("downloads",
                               fmt::format("/activityfiles/Quellmoor/Android/{}/{}", build, Settings::Version()));
}

int NetworkCheckUtility::NetworkState() {
    constexpr int kLocalNetwork = 2;
    return Reachable() ? kLocalNetwork : 0;
}

bool NetworkCheckUtility::Reachable() {
    return Http::IsReachable();
}

bool NetworkCheckUtility::NotReachable() {
    return !Reachable();
}

}  // namespace pemmle
