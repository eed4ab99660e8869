// The framework's named commands: how every feature plays sounds, switches them and warms the object pools.
//
//     PlaySFX("btn_normal.wav");
//     CommandChannel::PostCommand(CommonCommandConst::PAUSE_BGM, true);
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/action.h"

namespace pemmle {

template <class... Args>
struct ChannelCommand {
    std::string_view name;
};

namespace CommonCommandConst {
inline constexpr ChannelCommand<std::string /*address*/, int /*count*/> PRELOAD_ASSET_OBJECT{"PRELOAD_ASSET_OBJECT"};
inline constexpr ChannelCommand<std::string /*address*/> PLAY_BGM{"playBGM"};
inline constexpr ChannelCommand<std::string /*address*/> PLAY_SFX{"playSFX"};
/// These two also store the switch.
inline constexpr ChannelCommand<bool> BGM_ENABLE{"bgmEnable"};
inline constexpr ChannelCommand<bool> SFX_ENABLE{"sfxEnable"};
inline constexpr ChannelCommand<bool> PAUSE_BGM{"pauseBGM"};
}  // namespace CommonCommandConst

namespace CommandChannel {

namespace detail {
std::any& Handler(std::string_view name);
}

/// Takes the place of the command's earlier handler.
template <class... Args>
void BindCommand(ChannelCommand<Args...> command, std::type_identity_t<Action<Args...>> handler) {
    detail::Handler(command.name) = std::move(handler);
}

/// Does nothing before the engine has started.
template <class... Args>
void PostCommand(ChannelCommand<Args...> command, std::type_identity_t<Args>... args) {
    if (auto* handler = std::any_cast<Action<Args...>>(&detail::Handler(command.name))) (*handler)(std::move(args)...);
}

}  // namespace CommandChannel

/// Short for posting "playSFX" and "playBGM".
void PlaySFX(std::string_view address);
void PlayBGM(std::string_view address);

}  // namespace pemmle
