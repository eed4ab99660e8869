// The ad library. What happens to its adverts is reported by messages, always on a later frame.
//
// The stand-in shows a plain card above the game. Its settings: "adverts.fill" false leaves it with nothing to show,
// and "adverts.failToShow" true makes every full-screen advert fail.
#pragma once

#include <map>
#include <string>

#include "engine/core/action.h"

namespace pemmle {

/// Messages name a kind as it is spelt here.
enum class AdKind { rewardVideo, interstitial, banner };

namespace AdNetwork {

/// A message's name, such as "onAdClosed", and a flat JSON object of texts.
using Listener = Action<const std::string& /*name*/, const std::string& /*json*/>;

/// Begins to load an advert of each kind. `unitIds` are by the kind's name.
void Start(std::map<std::string, std::string> unitIds, Listener listener);

bool IsReady(AdKind kind);
/// A video answers "onAdDisplayed", "onUserEarnedReward" unless it is skipped, and "onAdClosed". An advert that cannot
/// be shown answers only "onAdFailedToDisplay".
void Show(AdKind kind);
void HideBanner();
/// What a thousand showings of the current advert earn, as text.
std::string Ecpm(AdKind kind);
void ShowTestTool();

}  // namespace AdNetwork
}  // namespace pemmle
