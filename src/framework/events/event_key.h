// The numbered events of the page navigator and the tile game, with the arguments that each carries.
#pragma once

#include <string>

#include "framework/events/event_dispatcher.h"

namespace pemmle {

class PageBase;

namespace EventKey {

using PageEvent = NumberedEvent<const std::string& /*name*/, PageBase&>;

inline constexpr NumberedEvent<> E_GetServerTimeSuccess{11};
inline constexpr NumberedEvent<int /*coins*/> CostGold{21};
inline constexpr PageEvent E_PageBeginOpen{24};
inline constexpr PageEvent E_PageOpened{25};
inline constexpr PageEvent E_PageBeginClose{26};
inline constexpr PageEvent E_PageClosed{27};
inline constexpr NumberedEvent<> E_LOADED_ONLINE_DB{73};
inline constexpr NumberedEvent<> E_TileGameOpen{131};
inline constexpr NumberedEvent<> E_TileGameClose{132};
inline constexpr NumberedEvent<> E_TileGameReplay{133};
inline constexpr NumberedEvent<> E_TileGameTimeFreeze{136};
inline constexpr NumberedEvent<> E_TileGameContinue{137};
inline constexpr NumberedEvent<> E_HideMajiangEdgeEffect{139};

}  // namespace EventKey
}  // namespace pemmle
