// The game's way to the device's notifications.
#pragma once

#include <chrono>
#include <string>

namespace pemmle::LocalNotification {

/// Sends nothing while the player has switched notifications off. The usual title is the game's.
void SendNotification(int id, std::chrono::milliseconds delay, const std::string& message, const std::string& type,
                      const std::string& title = "");
void CancelNotificationById(int id);

/// 1 when the system allows the game's notifications, otherwise 0.
int GetNotificationState();
void RequestPushAuthentication();
/// Cancels all that are pending.
void RemovePushAuthentication();

/// The player's own switch.
bool IsSwitchedOff();
void SetSwitchedOff(bool off);

}  // namespace pemmle::LocalNotification
