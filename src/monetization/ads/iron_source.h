// A second way to the ad library, by named reward events. The game itself goes through `AdManager`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "monetization/ads/ad_util.h"

namespace pemmle {

namespace IronSourceForAndroid {

/// While adverts are disabled, none is ready and none is shown.
void EnableAD();
void DisableAD();
bool IsInterstitialReady();
void ShowInterstitial();
bool IsRewardedVideoAvailable();
void ShowRewardBasedVideo();
void ShowBanner();
void HideBanner();

}  // namespace IronSourceForAndroid

/// Turns a video's reward into a call with the name of the event that is waiting for it.
class IronSourceRewardVideoCallback : public Component {
public:
    /// Replaces the listener. The name counts as waiting for `waitTime` seconds.
    static void StartListening(const std::string& eventName, Action<const std::string&> listener, int waitTime);
    /// Whether a listener is set and that name is still waiting.
    static bool IsEventWaiting(const std::string& eventName);

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    void OnRewarded(const AdEvents::Param& ad);

    static inline Ref<IronSourceRewardVideoCallback> instance;

    Action<const std::string&> rewardEvent;
    std::string eventName;
    std::vector<std::string> listEvent;
};

}  // namespace pemmle
