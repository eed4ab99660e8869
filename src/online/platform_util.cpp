#include "online/platform_util.h"

#include "data/config/links.h"
#include "data/storage/u_player_prefs.h"
#include "engine/net/http.h"
#include "framework/events/global_events.h"
#include "platform/device/device.h"
#include "platform/device/notifications.h"

namespace pemmle {
namespace PlatformUtil {
namespace {

constexpr char kForceReleaseKey[] = "forceRelease";

}  // namespace

void Init() {
    PlatformEvents::appleLoginAction = {};
}

bool GetNetReachAble() {
    return Http::IsReachable();
}

std::string GetIDFA() {
    return Device::Id();
}

std::string GetDeviceId() {
    std::string id = GetIDFA();
    return id.empty() || id == "00000000" ? GetAdId() : id;
}

std::string GetAdId() {
    return Device::AdvertisingId();
}

std::string GetDeviceType() {
    return "android";
}

std::string GetDeviceModel() {
    return Device::Model();
}

std::string GetOperatingSystem() {
    return Device::OperatingSystem();
}

std::string GetSystemLanguage() {
    return Device::Language();
}

std::string GetNativeCountry() {
    return Device::Country();
}

std::string GetVersionName() {
    return Settings::Version();
}

bool ForceRelease() {
    return UPlayerPrefs::GetBool(kForceReleaseKey, false);
}

void SetForceRelease(bool force) {
    UPlayerPrefs::SetBool(kForceReleaseKey, force);
}

bool GetAppIsRelease(bool ignoreForce) {
    return !Settings::Launch().debug || (!ignoreForce && ForceRelease());
}

int GetNotificationBackId() {
    return Notifications::Current().ClickedId();
}

void OpenURL(const std::string& url) {
    Device::Open(url);
}

void SendEmail(const std::string& subject, const std::string& body) {
    OpenURL(fmt::format("mailto:{}?subject={}&body={}", Const::APP_EMAIL(), Http::Escape(subject), Http::Escape(body)));
}

}  // namespace PlatformUtil

void PlatformEvents::ReceiveLoginMessage(const std::string& json) {
    appleLoginAction(TryFromJson<LoginResult>(json).value_or(LoginResult()));
}

void PlatformEvents::PushToggleStateChange(const std::string& state) {
    LoggerHelper::Log("PushToggleStateChange {}", state);
    if (state == "false") EventDispatcher::TriggerEvent(GlobalEvents::NotiToggleChanged, false);
}

}  // namespace pemmle
