// The flags by which the word game, the win flow and the tutorials tell each other what is on screen.
#pragma once

namespace pemmle {

/// They keep their values across scenes.
struct StaticUI {
    static StaticUI& Instance() {
        static StaticUI instance;
        return instance;
    }

    bool isSpecialHintShowing = false;  ///< the player is choosing a cell to reveal
    bool isUserGuideShowing = false;
    bool isWinDialogShowing = false;
    bool isDialogInClosing = false;  ///< a `DialogAbsolute` plays its exit
};

}  // namespace pemmle
