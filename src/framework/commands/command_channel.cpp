/*
 * Holds the table of handlers behind the command channel and posts the sound commands through it.
 */
#include "framework/commands/command_channel.h"

#include <map>

namespace pemmle {

std::any& CommandChannel::detail::Handler(std::string_view name) {
    // The keys are views, so their text must outlive the table.
    static std::map<std::string_view, std::any> handlers;
    return handlers[name];
}

void PlaySFX(std::string_view address) {
    CommandChannel::PostCommand(CommonCommandConst::PLAY_SFX, std::string(address));
}

void PlayBGM(std::string_view address) {
    CommandChannel::PostCommand(CommonCommandConst::PLAY_BGM, std::string(address));
}

}  // namespace pemmle
