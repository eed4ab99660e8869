// The settings that every start applies first, and the switches of debug mode.
#pragma once

namespace pemmle::GameSetting {

/// Sent to the game server in every request head.
inline constexpr int BuildVersion = 9;

/// True unless this is a release run. Every start sets it.
inline bool IsDebugMode = false;
/// Shows the answers on the board, in debug mode.
inline bool ShowText = false;

}  // namespace pemmle::GameSetting
