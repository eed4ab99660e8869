// The game's vocabulary of events for the data SDK: purchases, levels, the shop, rewards and the advert funnels.
// Each gathers the rest of its values itself, and none throws.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/datasdk/level_summary.h"
#include "platform/reporting/event_params.h"

namespace pemmle {

struct IapProductConfig_Data;
struct TileShopConfig_Data;

namespace CustomBVDSdk {

// Purchases. One whose price cannot be read is logged and not sent.
void SendUserBuy(const std::string& productId, const IapProductConfig_Data& item);
void SendUserBuyTile(const std::string& productId, const TileShopConfig_Data& item);
/// An exact half of a cent rounds down.
int GetCentCount(float dollars);
/// The first number of a price as a store writes it, such as "$1,299.00" or "4,99 €", in cents.
std::optional<int> LocalPriceInCents(std::string_view text);

// Levels.
void LoginLevel(const std::string& sceneName);
/// A level was won or left. Forgets the stored summary of that type of level.
void CompleteLevel(bool won, const LevelSummary& summary);

// The player.
/// Hands the SDK the player's state, for its record of the time spent online.
void Getonlinetime();
/// Notes that the install's attribution has arrived.
void SendAFjson(const std::string& json);
void BusinessABTest(const EventParams& param);

// The shop, gifts and coins. Where the shop was opened from is read from `ShopDialog::Source`.
void ShopPopup();
void ShopClose(bool isBuy);
void DailySignPopup();
/// The coins, and the three kinds of hint.
void DailySignClick(const std::array<int, 4>& reward);
/// A reward was tallied.
void BuySuccess(const EventParams& param);
/// `hintname` is "hint1", "hint2" or "hint3". An empty level type is taken from the scene.
void ConsumeCoinForHint(const std::string& hintname, int coin, int levelnum, std::string leveltype = "");

// Adverts. The address is the placement's path name; the platform and the placement id are the ad library's.
void AD_RewardVideo_PanelShow(const std::string& address);
void AD_RewardVideo_Click(const std::string& address);
void AD_RewardVideo_Show(const std::string& address, const std::string& platform, const std::string& placementid);
void AD_RewardVideo_GetReward(const std::string& address, int getcoins);
void AD_RewardVideo_Cancel(const std::string& address, int watchTime);
void AD_RewardVideo_Failed(const std::string& address);
void AD_Interstitial_Show(const std::string& address, int secondsSinceLast, int levelsSinceLast);
void AD_Interstitial_ShowSuccessful(const std::string& address, const std::string& platform,
                                    const std::string& placementid);
void AD_Interstitial_Cancel(const std::string& address, const std::string& platform, const std::string& placementid);
void AD_Interstitial_Failed(const std::string& address);
void AD_Banner_Show(const std::string& platform, const std::string& placementid);

}  // namespace CustomBVDSdk
}  // namespace pemmle
