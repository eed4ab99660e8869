// Whether a screen shows the banner, and how it makes room for it. Every scene has one of the `Adjust` components, or
// the banner of the scene before would stay.
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "engine/layout/fields.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "monetization/ads/ad_manager.h"

namespace pemmle {
namespace {

/// Shows the banner while it is available and no window asks for its strip.
class AdjustUI : public Component {
protected:
    // Asked before anything else whenever the banner might go up; a false hides it whatever the
    // settings say.
    virtual bool CanShowBannerForSelfReason() const { return true; }

private:
    // All four config events lead to the same fresh decision. The call at the end makes the first
    // one, for a scene that starts after those events have passed.
    void OnStart() override {
        using namespace GlobalEvents;
        for (auto event :
             {RemoveAd, BusinessConfigDataLocalInit, BusinessConfigDataRequestSuccess, BusinessConfigDataRequestFail}) {
            EventDispatcher::AddEventListener(event, {this, &AdjustUI::OnConfigDataGot});
        }
        EventDispatcher::AddEventListener(GlobalEvents::ShowBanner, {this, &AdjustUI::ShowBanner});
        EventDispatcher::AddEventListener(GlobalEvents::HideBanner, {this, &AdjustUI::HideBanner});
        EventDispatcher::AddEventListener(OnSettingSlideShow, {this, &AdjustUI::OnSettingPanel});
        OnConfigDataGot();
    }

    void OnConfigDataGot() {
        if (!CanShowBannerForSelfReason()) {
            HideBanner();
            return LoggerHelper::Log("selfreason banner not show");
        }
        const bool canShowAd = AdManager::IsBannerAvailable() && !hiddenBannerForCurrentUI;
        LoggerHelper::Log("OnConfigDataGot adjustUI >>>>{} {}", canShowAd ? "True" : "False", Object().Name());
        if (!canShowAd) {
            // Forgets the request, so that the next pass that allows the banner puts it up again.
            m_UIAdjusted = false;
            // Only the change from false to true puts the banner up; when a second config event
            // follows with the same answer, nothing is asked twice.
            TakeBannerDown();
        } else if (!std::exchange(m_UIAdjusted, true)) {
            PutBannerUp();
        }
    }

    void ShowBanner() {
        if (!CanShowBannerForSelfReason()) {
            HideBanner();
            return LoggerHelper::Log("selfreason 不显示banner");
        }
        hiddenBannerForCurrentUI = false;
        // `HideBanner` leaves `m_UIAdjusted` alone, so after a plain hide `OnConfigDataGot` would
        // see no change and do nothing; the banner is put up directly. If a config event came
        // while it was hidden, the flag is false and the full decision is made.
        m_UIAdjusted ? PutBannerUp() : OnConfigDataGot();
    }

    void HideBanner() {
        hiddenBannerForCurrentUI = true;
        TakeBannerDown();
    }

    void OnSettingPanel(bool isOpen) { isOpen ? HideBanner() : ShowBanner(); }

    static void PutBannerUp() {
        LoggerHelper::Log("ShowBanner>>>>");
        AdManager::ShowBanner();
        // Raised even when no banner has loaded yet: the room is made for an available banner, not
        // a visible one.
        EventDispatcher::TriggerEvent(GlobalEvents::BannerAppeared);
    }

    static void TakeBannerDown() {
        LoggerHelper::Log("HideBanner>>>>");
        AdManager::HideBanner();
        // A banner hidden for a while, as behind the settings, keeps its room. Only when adverts
        // are removed does the layout close up.
        if (DataManager::PlayerData().IsRemoveAd()) EventDispatcher::TriggerEvent(GlobalEvents::BannerDisappeared);
    }

    bool m_UIAdjusted = false;  ///< this screen has asked for the banner
    bool hiddenBannerForCurrentUI = false;
};

// Adds only a component name of its own, and the behaviour is that of `AdjustUI`.
class AdjustPlaceScene : public AdjustUI {};
class AdjustDailyGamePlayScene : public AdjustPlaceScene {};

/// For screens that never show the banner.
class AdjustHomePlayScene : public AdjustPlaceScene {
    bool CanShowBannerForSelfReason() const override { return false; }
};
class AdjustButterflyPlayScene : public AdjustHomePlayScene {};

PEMMLE_COMPONENT(AdjustUI);
PEMMLE_COMPONENT(AdjustPlaceScene);
PEMMLE_COMPONENT(AdjustDailyGamePlayScene);
PEMMLE_COMPONENT(AdjustHomePlayScene);
PEMMLE_COMPONENT(AdjustButterflyPlayScene);

/// For an object laid out with room for the banner: it moves down while there is none.
class BannerAdapter : public Component {
public:
    void Describe(Fields& fields) override { fields("scale", scale); }

private:
    // The first refresh corrects the layout at once. With adverts removed that position is final,
    // so nothing is listened to.
    void OnCreate() override {
        RefreshAdapter();
        if (DataManager::PlayerData().IsRemoveAd()) return;
        EventDispatcher::AddEventListener(GlobalEvents::BannerAppeared, {this, &BannerAdapter::RefreshAdapter});
        EventDispatcher::AddEventListener(GlobalEvents::BannerDisappeared, {this, &BannerAdapter::RefreshAdapter});
    }

    void RefreshAdapter() {
        constexpr int kScaledOffset = 100;
        bool available = AdManager::IsBannerAvailable();
        // Moves only when the answer changes, or repeated events would add up offsets. Unscaled,
        // losing the banner moves the object by -150 and getting it back by +150, to where it
        // began; with `scale` the step is 100.
        if (std::exchange(mCanShowBanner, available) == available) return;
        int offset = scale ? kScaledOffset : AdManager::GetBannerHeight();
        Object().Place().anchoredPosition += {0, available ? offset : -offset};
    }

    bool scale = false;
    // Starts true because the layout already has the room, so a first answer of true moves
    // nothing.
    bool mCanShowBanner = true;
};
PEMMLE_COMPONENT(BannerAdapter);

}  // namespace
}  // namespace pemmle
