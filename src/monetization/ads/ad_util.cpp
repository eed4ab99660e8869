/*
 * Carries requests to the ad library and turns its messages into signals. Each request goes
 * through `Call`, which logs its name and replaces a standard exception with an empty result.
 * `InitAdlib` must run first: it starts the library and hands it `AdEvents::Receive` as the way
 * back. From then on each message arrives there as a name and a JSON text, is parsed once into a
 * `Param`, and goes to the listeners of the matching signal.
 */
#include "monetization/ads/ad_util.h"

#include "engine/core/enum_names.h"
#include "engine/core/settings.h"
#include "online/platform_util.h"
#include "platform/reporting/event_params.h"

namespace pemmle {
namespace {

// `type_identity_t` keeps the arguments out of deduction, so their types come from `function`
// alone and the values passed convert to them. `Result()` is false for a bool and empty for a
// string, and it is valid for void too.
template <class Result, class... Args>
Result Call(std::string_view name, Result (*function)(Args...), std::type_identity_t<Args>... args) {
    Log::Info("Call: {}", name);
    try {
        return function(std::move(args)...);
    } catch (const std::exception& error) {
        Log::Warning("callSdk error:{}", error.what());
        return Result();
    }
}

// Only "true" and "false" count, in any case and with blanks around them. Any other text, such as
// "1", leaves the flag at the default that the caller's `Param` gave it.
void ReadFlag(const EventParams& values, std::string_view key, bool& flag) {
    std::string text = ToLower(Trim(FindParam(values, key)));
    if (text == "true" || text == "false") flag = text == "true";
}

// Text that is no number reads as 0, so an error with an unreadable code is still reported, as
// code 0.
int ReadNumber(const EventParams& values, std::string_view key) {
    return ParseNumber<int>(FindParam(values, key)).value_or(0);
}

// Asks for the key, not its value: an "error_code" of "0" still makes an error.
bool Has(const EventParams& values, std::string_view key) {
    return std::ranges::find(values, key, &EventParam::key) != values.end();
}

}  // namespace

void ADUtil::InitAdlib() {
    const char* build = PlatformUtil::GetAppIsRelease(false) ? "release" : "test";
    std::map<std::string, std::string> unitIds;
    for (const char* format : {"banner", "interstitial", "rewardVideo"}) {
        // The key is put together from build and format, for example
        // "adverts.unitIds.release.banner". A format without an id gets "unknown", so the map
        // holds all three in any case.
        std::string id = Settings::GetString(fmt::format("adverts.unitIds.{}.{}", build, format));
        unitIds[format] = id.empty() ? "unknown" : id;
    }
    Call("InitAdLib", AdNetwork::Start, unitIds, &AdEvents::Receive);
}

bool ADUtil::IsInterstitialReady() {
    return Call("isInterstitialReady", AdNetwork::IsReady, AdKind::interstitial);
}
bool ADUtil::IsRewardVideoReady() {
    return Call("isRewardVideoReady", AdNetwork::IsReady, AdKind::rewardVideo);
}
bool ADUtil::IsBannerReady() {
    return Call("isBannerReady", AdNetwork::IsReady, AdKind::banner);
}
void ADUtil::ShowInterstitial() {
    Call("showInterstitial", AdNetwork::Show, AdKind::interstitial);
}
void ADUtil::ShowRewardVideo() {
    Call("showRewardVideo", AdNetwork::Show, AdKind::rewardVideo);
}
void ADUtil::ShowBanner() {
    Call("showBanner", AdNetwork::Show, AdKind::banner);
}
void ADUtil::HideBanner() {
    Call("hideBanner", AdNetwork::HideBanner);
}
void ADUtil::ShowTestTool() {
    Call("showTestTool", AdNetwork::ShowTestTool);
}
std::string ADUtil::FetchVideoAdEcpm() {
    return Call("getCurrentRewardVideoEcpm", AdNetwork::Ecpm, AdKind::rewardVideo);
}
std::string ADUtil::FetchInterAdEcpm() {
    return Call("getCurrentInterstitialEcpm", AdNetwork::Ecpm, AdKind::interstitial);
}
std::string ADUtil::FetchBannerAdEcpm() {
    return Call("getCurrentBannerEcpm", AdNetwork::Ecpm, AdKind::banner);
}

bool AdEvents::Param::Is(AdKind kind) const {
    // An exact comparison, so a type that the game does not know matches no kind.
    return adType == EnumName(kind);
}

AdEvents::Param AdEvents::ParseParam(std::string_view paramJson) {
    // Unreadable JSON becomes an empty list, and the steps below then leave `callbackResult` true,
    // `available` false, and both error and placement unset.
    const EventParams values = ParamsFromJson(paramJson).value_or(EventParams{});
    Param param{.platform = FindParam(values, "platform"),
                .adType = FindParam(values, "adType"),
                .id = FindParam(values, "id"),
                .videoId = FindParam(values, "videoId")};
    ReadFlag(values, "callback_result", param.callbackResult);
    ReadFlag(values, "available", param.available);
    if (Has(values, "error_code")) {
        param.error = {ReadNumber(values, "error_code"), FindParam(values, "error_description")};
    }
    if (Has(values, "placement_id")) {
        param.placement = {FindParam(values, "placement_name"), FindParam(values, "placement_reward_name"),
                           ReadNumber(values, "placement_reward_amount")};
    }
    return param;
}

// A message with any other name is logged and goes no further.
void AdEvents::Receive(const std::string& message, const std::string& paramJson) {
    const Param param = ParseParam(paramJson);
    Log::Info("{} adType={} platform={} id={}", message, param.adType, param.platform, param.id);
    if (message == "onAdLoaded") {
        OnAdLoadedEvent(param);
    } else if (message == "onAdDisplayed") {
        OnAdDisplayedEvent(param);
        // An interstitial raises two signals, the general one first, so its listeners have run
        // before those of `OnInterstitialAdShownEvent`.
        if (param.Is(AdKind::interstitial)) OnInterstitialAdShownEvent(param);
    } else if (message == "onAdFailedToDisplay") {
        OnAdDisplayFailedEvent(param);
    } else if (message == "onAdClosed") {
        OnAdClosedEvent(param);
    } else if (message == "onUserEarnedReward") {
        OnVideoAdRewardedEvent(param);
    }
}

}  // namespace pemmle
