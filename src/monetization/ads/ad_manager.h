// Decides when adverts are shown, and shows them.
#pragma once

#include "framework/engine/module.h"

namespace pemmle {

enum class InterstitialCallPlace { OnFocus, Back2Home, ClassicLevelComplete };

// TODO(monetization)
class AdManager : public IModule {
public:
    void ShowInterstitial(InterstitialCallPlace /*place*/) {}
    void ShowClassicInterstitial(InterstitialCallPlace /*place*/) {}
    void ShowClassicInterstitialIgnoreCondition(InterstitialCallPlace /*place*/) {}
    /// Despite its name, true while another rewarded video is allowed today.
    bool IsMatchMaxCount() const { return false; }
    void ShowRewardVideo(const std::string& /*placement*/) {}
};

}  // namespace pemmle
