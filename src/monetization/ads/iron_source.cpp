/*
 * Puts an on/off switch in front of `ADUtil` and passes an earned reward to one named listener.
 * `StartListening` stores the listener and starts a countdown for its name; the reward event then
 * calls that listener with the name stored last. The component has to be created before
 * `StartListening`, which relies on `instance`.
 */
#include "monetization/ads/iron_source.h"

#include "engine/scene/scene_object.h"
#include "framework/engine/app_engine.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

bool adsEnabled = true;

}  // namespace

void IronSourceForAndroid::EnableAD() {
    adsEnabled = true;
}

void IronSourceForAndroid::DisableAD() {
    adsEnabled = false;
    // A banner may already be up, and the switch alone would not take it down. `HideBanner` does
    // not test the switch, so it still works here.
    HideBanner();
}

bool IronSourceForAndroid::IsInterstitialReady() {
    return adsEnabled && ADUtil::IsInterstitialReady();
}

void IronSourceForAndroid::ShowInterstitial() {
    if (IsInterstitialReady()) ADUtil::ShowInterstitial();
}

bool IronSourceForAndroid::IsRewardedVideoAvailable() {
    return adsEnabled && ADUtil::IsRewardVideoReady();
}

void IronSourceForAndroid::ShowRewardBasedVideo() {
    if (IsRewardedVideoAvailable()) ADUtil::ShowRewardVideo();
}

void IronSourceForAndroid::ShowBanner() {
    if (adsEnabled) ADUtil::ShowBanner();
}

void IronSourceForAndroid::HideBanner() {
    ADUtil::HideBanner();
}

PEMMLE_COMPONENT(IronSourceRewardVideoCallback);

void IronSourceRewardVideoCallback::OnStart() {
    AdEvents::OnVideoAdRewardedEvent.AddOnce({this, &IronSourceRewardVideoCallback::OnRewarded});
    AppEngine::AddDontGameObject(Object());
}

void IronSourceRewardVideoCallback::OnRewarded(const AdEvents::Param&) {
    // `instance` is the component created last, so an older one that still hears the event stays
    // silent.
    if (instance.Get() == this) rewardEvent(eventName);
}

void IronSourceRewardVideoCallback::StartListening(const std::string& eventName, Action<const std::string&> listener,
                                                   int waitTime) {
    IronSourceRewardVideoCallback& self = *instance;
    self.eventName = eventName;
    self.listEvent.push_back(eventName);
    self.rewardEvent = std::move(listener);
    // Each call adds one entry and its timer removes one. With waits of 10 and 30 seconds begun
    // together for the same name, one entry is left after 10 seconds and the name still counts as
    // waiting until 30.
    Timer::Schedule(&self, static_cast<float>(waitTime),
                    [&self, eventName] { self.listEvent.erase(std::ranges::find(self.listEvent, eventName)); });
}

bool IronSourceRewardVideoCallback::IsEventWaiting(const std::string& eventName) {
    return instance && instance->rewardEvent && std::ranges::count(instance->listEvent, eventName) > 0;
}

}  // namespace pemmle
