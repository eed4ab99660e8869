// Asking the player to rate the game. The first row of the sheet `RateConfig` says when, and for what gift.
#pragma once

namespace pemmle {

struct RateConfig_Data;

namespace Rating {

/// The sheet's first row. Without one the settings keep their button, no level asks and there is no gift.
const RateConfig_Data& Config();
/// Opens the prompt, unless the sheet has switched prompts off.
void Prompt();
/// Also notes that the player has been there.
void OpenStorePage();

}  // namespace Rating
}  // namespace pemmle
