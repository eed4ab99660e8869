// The pop-ups that may greet the player in a scene. They take turns: each waits until no window is showing.
#pragma once

namespace pemmle::PopupChecker {

/// Shows its pop-up if that is due, and answers whether it did.
using Checker = bool (*)();

/// Unless it is waiting already.
void AddChecker(Checker checker);
/// Every frame: runs the next check, unless a window is showing.
void Check();
/// Whether `Check` would run a check now.
bool HasDue();
void ClearAll();

/// Line up the checks of the home scene, or of the play scene, in place of any others.
void InitLogin();
void InitGame();

}  // namespace pemmle::PopupChecker
