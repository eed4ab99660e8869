// With the setting "device.notificationsAllowed" off, the stand-in allows none until it is asked for permission.
// "device.openedByNotification" pretends that the one with that id was tapped.
#include "platform/device/notifications.h"

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "platform/reporting/event_params.h"

namespace pemmle {
namespace {

// The final dot matters: it keeps CancelAll away from kGrantedKey, which has an "s" at that place
// and so doesn't match the prefix.
constexpr char kPendingPrefix[] = "device.notification.";
constexpr char kGrantedKey[] = "device.notificationsGranted";

// Has no fields of its own: what is pending and whether permission was given live in the
// preferences, so both outlast the object, and the rest is read from settings.
class StoredNotifications : public Notifications {
public:
    void Send(const Notification& sent) override {
        // An absolute time, so it keeps its meaning after a restart. It is rounded to the nearest
        // second: a delay of 1500 ms asked for at 10.2 s falls at 11.7 s and is stored as 12.
        auto due = std::chrono::round<std::chrono::seconds>(Time::UtcNow() + sent.delay);
        // The numbers are stored as JSON texts too, since EventParam turns them into strings: a
        // level of 7 is written as "7".
        Prefs::SetString(KeyOf(sent.id), ParamsToJson({{"due", due.time_since_epoch().count()},
                                                       {"shownFor", sent.shownFor.count()},
                                                       {"title", sent.title},
                                                       {"message", sent.message},
                                                       {"type", sent.type},
                                                       {"level", sent.level}}));
    }

    void Cancel(int id) override { Prefs::DeleteKey(KeyOf(id)); }

    void CancelAll() override {
        for (const auto& [key, value] : Prefs::Entries(Prefs::All())) {
            if (key.starts_with(kPendingPrefix)) Prefs::DeleteKey(key);
        }
    }

    bool AreEnabled() const override {
        // Permission counts only while the setting is off. The key's presence is what is tested,
        // so the 1 stored with it is just a marker.
        return Settings::GetBool("device.notificationsAllowed", true) || Prefs::HasKey(kGrantedKey);
    }
    void RequestPermission() override { Prefs::SetInt(kGrantedKey, 1); }
    int ClickedId() const override { return Settings::GetInt("device.openedByNotification"); }

private:
    static std::string KeyOf(int id) { return kPendingPrefix + std::to_string(id); }
};

}  // namespace

Notifications& Notifications::Current() {
    static StoredNotifications notifications;
    return notifications;
}

}  // namespace pemmle
