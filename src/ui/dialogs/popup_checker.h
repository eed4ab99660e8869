// The pop-ups that may greet the player in a scene, and every offer, prompt or tip that comes by itself. They take
// turns: each waits until no window is showing, and none replaces or covers a tutorial that its player has yet to
// answer (see `Tutorials`). This is the one place that asks whether a tutorial is in the way.
//
//     PopupChecker::AddChecker(&OfferSale);            // opens in its turn
//     co_await PopupChecker::Turn();                   // a routine's own offer
//     if (PopupChecker::MayShowIn(Object())) ...       // a tip on a screen or in a window
#pragma once

#include "engine/scene/routine.h"

namespace pemmle {
class SceneObject;
}

namespace pemmle::PopupChecker {

/// Shows its pop-up if that is due, and answers whether it did.
using Checker = bool (*)();

/// Unless it is waiting already.
void AddChecker(Checker checker);
/// Every frame: runs the next check, unless a pop-up may not open now.
void Check();
/// Whether `Check` would run a check now.
bool HasDue();

/// No window is showing or on its way, and no tutorial is in the way.
bool MayOpen();
/// Over once a pop-up may open. It asks for no frames of its own: windows close and tutorials end in frames of theirs.
Wait Turn();
/// Whether an offer or a tip that lies in `place` may show: nothing covers it and no tutorial is in the way.
bool MayShowIn(const SceneObject& place);
void ClearAll();

/// Line up the checks of the home scene, or of the play scene, in place of any others.
void InitLogin();
void InitGame();

}  // namespace pemmle::PopupChecker
