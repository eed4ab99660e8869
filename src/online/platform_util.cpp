/*
 * Gathers calls to the device, settings, data and command layers behind plain functions, and
 * passes system messages on to the game. E-mails go through Compose, which builds a mailto address
 * and opens it with OpenURL. In the other direction, PlatformEvents turns texts from the system
 * into a sign-in callback or a toggle event. Init empties that callback.
 */
#include "online/platform_util.h"

#include "data/config/links.h"
#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "data/storage/u_player_prefs.h"
#include "data/text/language_manager.h"
#include "engine/core/crypto.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "framework/commands/command_binder.h"
#include "framework/engine/game_setting.h"
#include "framework/events/global_events.h"
#include "platform/device/device.h"
#include "platform/device/notifications.h"

namespace pemmle {
namespace PlatformUtil {
namespace {

// The six braces are filled by position in EmailSupport, so its arguments must follow this order;
// the device id goes under UserId, and language and country share a line.
constexpr char kSupportMail[] = R"(

***Please don't delete the infomation below.***
-----------------------------------------------
UserId：{}
Device：{}
OS：{}
Version：{}
Language：{} / {}
-----------------------------------------------
***Please don't delete the infomation above.***)";

void Compose(const std::string& to, const std::string& subject, const std::string& body) {
    // Subject and body are escaped because line breaks or an ampersand would otherwise break the
    // query; the recipient goes in as it is and may be empty.
    OpenURL(fmt::format("mailto:{}?subject={}&body={}", to, Http::Escape(subject), Http::Escape(body)));
}

/// Up to its first slash, after which comes the build number.
std::string SystemName() {
    std::string system = GetOperatingSystem();
    // A name that begins with a slash is kept whole, since its first piece would be empty; A/B
    // gives A.
    return system.starts_with('/') ? system : Split(system, '/').front();
}

}  // namespace

void Init() {
    // Drops a sign-in listener left from an earlier start in the same process.
    PlatformEvents::appleLoginAction = {};
}

bool GetNetReachAble() {
    return Http::IsReachable();
}

std::string GetIDFA() {
    return Device::Id();
}

std::string GetDeviceId() {
    return DeviceData::IdOfDevice();
}

std::string GetAdId() {
    return Device::AdvertisingId();
}

std::string GetBIIDFA() {
    return Crypto::Md5Hex(GetIDFA());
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

int GetVersionCode() {
    return GameSetting::BuildVersion;
}

std::string GetProductName() {
    return LanguageManager::Get("GAME_TITLE");
}

bool AppIsInstall(const std::string& packageName) {
    return packageName == Settings::GetString("packageId");  // a desktop has no other apps
}

bool ForceRelease() {
    return DeviceData::ForceRelease();
}

void SetForceRelease(bool force) {
    DeviceData::SetForceRelease(force);
}

bool GetAppIsRelease(bool ignoreForce) {
    return DeviceData::IsReleaseRun(ignoreForce);
}

int GetNotificationBackId() {
    return Notifications::Current().ClickedId();
}

void OpenURL(const std::string& url) {
    Device::Open(url);
}

void SendEmail(const std::string& subject, const std::string& body) {
    Compose(Const::APP_EMAIL(), subject, body);
}

void EmailSupport() {
    std::string body = fmt::format(kSupportMail, DataManager::DeviceData().DeviceId(), GetDeviceModel(), SystemName(),
                                   GetVersionName(), GetSystemLanguage(), GetNativeCountry());
    SendEmail("", body);
}

void ShareGamePicture(const std::string& text, const std::string& pic) {
    Compose("", GetProductName(), text + "\n" + pic);
}

void sendException(const std::string& name, const std::string& message) {
    Log::Error("{} {}", name, message);
}

void RestartApplication() {
    CommandBinder::DispatchBinding(GameEvent::AppRestart);
}

}  // namespace PlatformUtil

void PlatformEvents::ReceiveLoginMessage(const std::string& json) {
    // Text that does not parse gives an empty result, so the listener is still called after a
    // failure.
    appleLoginAction(TryFromJson<LoginResult>(json).value_or(LoginResult()));
}

void PlatformEvents::PushToggleStateChange(const std::string& state) {
    LoggerHelper::Log("PushToggleStateChange {}", state);
    // Only the exact text false raises the event; other states are just logged.
    if (state == "false") EventDispatcher::TriggerEvent(GlobalEvents::NotiToggleChanged, false);
}

}  // namespace pemmle
