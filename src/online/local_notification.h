// The device's notifications.
#pragma once

namespace pemmle {

namespace LocalNotification {

/// 1 when the system allows the game's notifications, otherwise 0.
inline int GetNotificationState() {
    return 0;  // TODO(online)
}

}  // namespace LocalNotification

}  // namespace pemmle
