// A plain word for the player when an event's way in stays hidden because the device has no network.
#pragma once

#include <string_view>

namespace pemmle::OfflineNote {

/// Shows the text of that key as a toast, when the device has no network, once in a run of the game: a way in that
/// would have shown is hidden until the event's server answers, and without this the player could not tell why.
void TellIfOffline(std::string_view textKey);

}  // namespace pemmle::OfflineNote
