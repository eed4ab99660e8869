// The names that the tile game's parts share: its pages and a few preference keys.
#pragma once

#include "engine/core/deferred.h"

namespace pemmle {

/// The sound of the tile game's buttons.
inline constexpr char kTileClickSound[] = "Tile_Click.ogg";

/// The rows of the UISystemConfig sheet.
namespace TilePages {
inline constexpr char Map[] = "UITileGameStart";
inline constexpr char Replay[] = "UITileMapReplayPopup";
inline constexpr char Play[] = "UITileGameMain";
inline constexpr char SlotFull[] = "UITileSlotFull";
inline constexpr char Fail[] = "UITileGameFail";
inline constexpr char Success[] = "UITileGameSuccess";
inline constexpr char JourneyEnd[] = "UITileGameAllLevelFinish";
inline constexpr char Reward[] = "GameReward";
inline constexpr char Stamina[] = "UITileStamina";
inline constexpr char PropShop[] = "UITilePropShop";
inline constexpr char PropPack[] = "UITilePropPack";
inline constexpr char WatchAds[] = "UITileWatchAds";
}  // namespace TilePages

namespace TileKeys {
inline constexpr char LevelRewards[] = "TileGameLevelRewards";
inline const Deferred::HeldKeys heldLevelRewards{LevelRewards};
/// The rewards of the last win, as pairs of id and count, from the win until its page opens. The coins are stored
/// with the win; this only says which page the map still owes.
inline constexpr char WinPage[] = "TileGameWinPage";
/// Level ends since the last interstitial.
inline constexpr char InterCount[] = "TileGameInterCount";
/// 1 while a heart is pledged for a flip or mahjong level.
inline constexpr char PrepareUseHeart[] = "TileGamePrepareUseHeart";
/// How many more fresh flip starts have the slower clock that comes with buying props.
inline constexpr char TimeScaleRemaining[] = "TileGameTimeScaleRemaining";
}  // namespace TileKeys

}  // namespace pemmle
