// Whether a tutorial has the player's attention, or is about to. The offers, prompts and tips that come by themselves,
// on a timer or with a server's answer, wait until it clears, so that none replaces or covers a tutorial before its
// player has answered it. They ask it through `PopupChecker`, whose queue opens them in turn.
//
// A tutorial is in the way from the moment it is due until its player has done what it asks: tapped its button, or
// made the move that it teaches. The tutorials that step aside while the player tries, such as those that trace a
// word, are in the way until the word is found. A level's tutorials begin as its letters come in, so the level is in
// the way until then: a pop-up opened before them would be hidden by a tutorial's window and come back over the board
// that the window leads into.
#pragma once

namespace pemmle {

class Component;

namespace Tutorials {

/// A tutorial shows, waits for its turn or for its timer, is being played through, or the level on screen has yet to
/// show its letters and so to begin its tutorials. A pointing guide that stays until the player uses what it points
/// at is not in the way: it would hold back every pop-up of its screen for good.
bool InTheWay();

/// A tutorial that no controller knows of is in the way while `holder` is active in its scene, until it is released.
/// Its holder may be the part that leads into it, as the daily level's bar does while its butterfly comes.
void Hold(Component& holder);
void Release(const Component& holder);

/// Runs `start`, which begins a tutorial, `wait` seconds from now unless `host` is hidden or destroyed before; the
/// tutorial is in the way from now on.
void StartAfter(Component& host, float wait, void (*start)());

}  // namespace Tutorials
}  // namespace pemmle
