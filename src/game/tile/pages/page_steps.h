// The small steps that several of the tile game's pages take.
#pragma once

#include <string>
#include <vector>

#include "data/models/prop_from.h"
#include "game/tile/pages/tile_page_params.h"

namespace pemmle::TilePageSteps {

void OpenMap(OpenReason reason);
/// Takes the coins, or opens the shop when there are too few.
bool PayOrOpenShop(int coins);
/// Opens the reward page for items that are granted elsewhere.
void ShowGranted(std::vector<PropLocalData> rewards, PropFrom from);
/// The row that says where rewards came from.
void ReportOutput(const std::string& source);
/// A row for the lot under `outputSource`, and one for each item under `scene` and `source`.
void ReportRewards(const std::vector<PropLocalData>& rewards, const std::string& outputSource, const std::string& scene,
                   const std::string& source);

}  // namespace pemmle::TilePageSteps
