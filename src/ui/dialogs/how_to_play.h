// What the help's chooser, "SelectHowToPlayDialog.prefab", is told by the window that opens it.
#pragma once

namespace pemmle {

/// Where the help was opened from, which its back key returns to.
enum class HelpOpener { Other, Settings };

}  // namespace pemmle
