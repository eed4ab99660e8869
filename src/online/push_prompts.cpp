// The player's say in notifications: the switch in the settings, and the windows that ask for permission.
#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "online/local_notification.h"
#include "ui/widgets/animation_toggle.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

// Any state but 1 counts as a no.
bool SystemAllows() {
    return LocalNotification::GetNotificationState() == 1;
}

/// On when the system allows notifications and the player wants them.
class LocalNotificationToggle : public AnimationToggle {
public:
    void Describe(Fields& fields) override {
        AnimationToggle::Describe(fields);
        fields.Handler("OnButtonClick", this, &LocalNotificationToggle::OnButtonClick);
    }

protected:
    void OnStart() override {
        EventDispatcher::AddEventListener(GlobalEvents::OnSettingSlideShow, {this, [this](bool shown) {
                                                                                 if (shown) ShowState();
                                                                             }});
        // Changes only what the switch shows; the stored choice is left alone.
        EventDispatcher::AddEventListener(GlobalEvents::NotiToggleChanged, {this, [this](bool on) {
                                                                                if (!on) SetIsOn(false);
                                                                            }});
        ShowState();
    }

    /// The player may have been to the system's settings.
    void OnFocus(bool) override {
        constexpr float kSettleTime = 0.1f;
        // Asks again after a tenth of a second, and only once this switch has been clicked. Losing
        // focus schedules it too, as the argument is ignored.
        if (userClicked) Timer::Schedule(this, kSettleTime, &LocalNotificationToggle::ShowState);
    }

private:
    void ShowState() { SetIsOn(SystemAllows() && !LocalNotification::IsSwitchedOff()); }

    void OnButtonClick() {
        userClicked = true;
        // Flipped first, so each IsOn() below is the new state. Turned on while the system
        // refuses, the switch shows on and the wish is stored, yet the next ShowState puts it off
        // until the system allows notifications.
        SetIsOn(!IsOn());
        LocalNotification::SetSwitchedOff(!IsOn());
        if (!IsOn()) {
            LocalNotification::RemovePushAuthentication();
        } else if (!SystemAllows()) {
            UIManager::OpenUIAsync(UIKeys::PushContinueDialog);
        }
    }

    bool userClicked = false;
};

/// Offers notifications after the first two daily sign-ins, and after every seventh.
class PushLogic : public Component {
protected:
    void OnStart() override {
        EventDispatcher::AddEventListener(GlobalEvents::SignFinished, {this, &PushLogic::HandlePush});
    }

private:
    void HandlePush() {
        constexpr int kWeek = 7;
        PrefData<int> signedCount{PrefKeys::signCountKey};
        // Counted before the test, so the first sign-in is 1. Counts 1, 2, 7 and 14 go on; 3 to 6
        // and 8 to 13 end below.
        signedCount += 1;
        if (signedCount() > 2 && signedCount() % kWeek != 0) return;
        // The system's refusal is looked at first, so it decides the window even when the game's
        // own switch is off too. With neither in the way, no window opens.
        if (!SystemAllows()) {
            UIManager::OpenUIAsync(UIKeys::PushDisAbleDialog);
        } else if (LocalNotification::IsSwitchedOff()) {
            UIManager::OpenUIAsync(UIKeys::PushDialog);
        }
    }
};

/// Serves all three prompts.
class PushDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("CloseButton", this, &PushDialog::CloseButton);
        fields.Handler("OnSureClick", this, &PushDialog::OnSureClick);
        fields.Handler("OnDisableSureClick", this, &PushDialog::OnDisableSureClick);
        fields.Handler("OnContinueClick", this, &PushDialog::OnContinueClick);
    }

private:
    void CloseButton() {
        // The switch may already show on from the click that led to this window; this puts it
        // back.
        EventDispatcher::TriggerEvent(GlobalEvents::NotiToggleChanged, false);
        Close();
    }

    void OnSureClick() {
        // Where the system already allows notifications, only the game's own switch needs
        // clearing. Otherwise the system is asked, and that switch stays as it is.
        SystemAllows() ? LocalNotification::SetSwitchedOff(false) : LocalNotification::RequestPushAuthentication();
        Close();
    }

    void OnDisableSureClick() { UIManager::OpenUIAsync(UIKeys::PushContinueDialog, {.type = OpenType::Replace}); }

    void OnContinueClick() {
        // LocalNotificationToggle does nothing on false; it refreshes only on true.
        EventDispatcher::TriggerEvent(GlobalEvents::OnSettingSlideShow, false);
        LocalNotification::RequestPushAuthentication();
        Close();
    }
};

}  // namespace

// The classes are in an unnamed namespace, so no other file can name them, and these lines have to
// stay in this one.
PEMMLE_COMPONENT(LocalNotificationToggle);
PEMMLE_COMPONENT(PushLogic);
PEMMLE_COMPONENT(PushDialog);

}  // namespace pemmle
