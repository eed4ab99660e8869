// Where a reward of tile props came from. The numbers are stored.
#pragma once

namespace pemmle {

enum class PropFrom { Unknown = 0, Shop = 8, TileGameCheckPoint = 51, TileAd_Magnet = 53 };

}  // namespace pemmle
