// How the hints and the tutorials stop swiping, and let it go on.
#pragma once

#include "game/word/base_game.h"
#include "game/word/line_drawer.h"
#include "game/word/pan.h"
#include "ui/windows/static_ui.h"

namespace pemmle {

inline void ForbidSwiping(BaseGame& game) {
    game.pan->lineDrawer->canControl = false;
}

/// Unless the level is over, or something else still has the player's attention.
inline void ResumeSwiping(BaseGame& game) {
    const StaticUI& screen = StaticUI::Instance();
    if (game.isLevelFinish || screen.isSpecialHintShowing || screen.isUserGuideShowing) return;
    game.pan->lineDrawer->canControl = true;
}

}  // namespace pemmle
