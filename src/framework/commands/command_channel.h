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

struct AssetRequest;
struct SpawnRequest;

template <class... Args>
struct ChannelCommand {
    std::string_view name;
};

namespace CommonCommandConst {
inline constexpr ChannelCommand<std::string /*address*/, int /*count*/> PRELOAD_ASSET_OBJECT{"PRELOAD_ASSET_OBJECT"};
/// Their requests are in data/assets/common_command_group.h.
inline constexpr ChannelCommand<const AssetRequest&> GET_ASSET_OBJECT{"getAssetObject"};
inline constexpr ChannelCommand<const SpawnRequest&> GET_ASSET_POOL_OBJECT{"getAssetPoolObject"};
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

/// A name may hold a list of listeners in place of a handler. Each is listed once, and a handler is left as it is.
template <class... Args>
void AddDataListener(ChannelCommand<Args...> dataPoint, std::type_identity_t<Action<Args...>> listener) {
    std::any& entry = detail::Handler(dataPoint.name);
    if (!entry.has_value()) entry = Signal<Args...>();
    if (auto* listeners = std::any_cast<Signal<Args...>>(&entry)) listeners->AddOnce(std::move(listener));
}

template <class... Args>
void RemoveDataListener(ChannelCommand<Args...> dataPoint, const std::type_identity_t<Action<Args...>>& listener) {
    if (auto* listeners = std::any_cast<Signal<Args...>>(&detail::Handler(dataPoint.name))) listeners->Remove(listener);
}

template <class... Args>
void Notify(ChannelCommand<Args...> dataPoint, std::type_identity_t<Args>... args) {
    if (auto* listeners = std::any_cast<Signal<Args...>>(&detail::Handler(dataPoint.name))) (*listeners)(args...);
}

}  // namespace CommandChannel

/// Short for posting "playSFX" and "playBGM".
void PlaySFX(std::string_view address);
void PlayBGM(std::string_view address);

}  // namespace pemmle
