// Playing on after the bar has filled: its tiles go to the empty recall columns, and the rest back to the board.
#pragma once

namespace pemmle {

class UITileGame;

namespace FailedReturnBoard {

void DoAction(UITileGame& page);

}  // namespace FailedReturnBoard
}  // namespace pemmle
