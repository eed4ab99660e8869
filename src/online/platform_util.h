// What the game asks of the device, and what it hears back.
#pragma once

#include <map>
#include <string>

#include "engine/core/action.h"
#include "engine/core/settings.h"

namespace pemmle {
namespace PlatformUtil {

/// At every start.
void Init();

bool GetNetReachAble();
/// The device's id.
std::string GetIDFA();
/// The same, unless that is blank or all zeros.
std::string GetDeviceId();
std::string GetAdId();
/// A third id, as stable as the others.
std::string GetBIIDFA();
/// What the servers know this kind of client as.
std::string GetDeviceType();
std::string GetDeviceModel();
std::string GetOperatingSystem();
std::string GetSystemLanguage();
std::string GetNativeCountry();
std::string GetVersionName();
int GetVersionCode();
std::string GetProductName();
bool AppIsInstall(const std::string& packageName);

/// A developer's switch, which makes a debug run behave as a release.
bool ForceRelease();
void SetForceRelease(bool force);
bool GetAppIsRelease(bool ignoreForce);

/// Of the notification whose tap opened the game, or 0.
int GetNotificationBackId();
void OpenURL(const std::string& url);
/// To the support address.
void SendEmail(const std::string& subject, const std::string& body);
/// Opens a message to support that says what the player is playing on.
void EmailSupport();
/// Starts an e-mail to nobody yet, with the text and the picture's address.
void ShareGamePicture(const std::string& text, const std::string& pic);
void sendException(const std::string& name, const std::string& message);
void RestartApplication();

}  // namespace PlatformUtil

/// For the messages of a phone's system. A desktop sends none.
namespace PlatformEvents {

using LoginResult = std::map<std::string, std::string>;
inline Action<const LoginResult&> appleLoginAction;
inline Signal<> onScreenOpen, viewDidAppear, viewWillDisappear;

/// The outcome of the system's own sign-in, as a JSON object of texts.
void ReceiveLoginMessage(const std::string& json);
void PushToggleStateChange(const std::string& state);

}  // namespace PlatformEvents
}  // namespace pemmle
