// The device's local notifications.
#pragma once

#include <chrono>
#include <string>

namespace pemmle {

struct Notification {
    int id = 0;
    std::chrono::milliseconds delay{};
    std::chrono::seconds shownFor{};
    std::string title;
    std::string message;
    std::string type;
    int level = 0;  ///< the player's, for the report of a tap on it
};

class Notifications {
public:
    /// The stand-in. It keeps what is pending in the preferences, under "device.notification.ID", and shows nothing.
    static Notifications& Current();
    virtual ~Notifications() = default;

    /// Takes the place of a pending one with that id.
    virtual void Send(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Whether the system lets the game show any.
    virtual bool AreEnabled() const = 0;
    virtual void RequestPermission() = 0;
    /// Of the notification whose tap opened the game, or 0.
    virtual int ClickedId() const = 0;
};

}  // namespace pemmle
