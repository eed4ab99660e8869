/*
 * Posts both stored switches as the same commands that the settings toggles post; a switch with
 * nothing stored counts as on.
 */
#include "ui/dialogs/setting_sound_command.h"

#include "data/storage/pref_keys.h"
#include "data/storage/u_player_prefs.h"
#include "framework/commands/command_channel.h"

namespace pemmle {

void SettingSoundCommand::Initialize() {
    CommandChannel::PostCommand(CommonCommandConst::BGM_ENABLE, UPlayerPrefs::GetBool(PrefKeys::MusicEnable, true));
    CommandChannel::PostCommand(CommonCommandConst::SFX_ENABLE, UPlayerPrefs::GetBool(PrefKeys::SFXEnable, true));
}

}  // namespace pemmle
