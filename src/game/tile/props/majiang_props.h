// The props of the mahjong mode. With another rule they do nothing.
#pragma once

namespace pemmle {

class UITileGame;

namespace Restore {

/// Puts back the last pair that the player removed, once it has left the screen.
void DoAction(UITileGame& page);

}  // namespace Restore

class MajiangHint {
public:
    explicit MajiangHint(UITileGame& page) : uiTileGame(page) {}

    /// Marks the free tiles of a face that makes a pair; another face than the last time, if there is one.
    void DoAction();

    /// The face that was marked last.
    int lastColorIndex = 0;

private:
    UITileGame& uiTileGame;
};

}  // namespace pemmle
