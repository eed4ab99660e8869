// One frame of the game, and the moments at which the device interrupts it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/time.h"

namespace pemmle::Loop {

/// Runs one frame, `seconds` after the last. It draws nothing.
void Step(float seconds = Time::kFrameTime);

/// Runs `work` on the main thread at the start of the next frame. Any thread may post. It runs later than what posted
/// it, and so stores nothing of what a player holds (engine/core/deferred.h).
void Post(Action<> work);
/// The same for news from outside the game, such as a stand-in's answer: what `work` sets off is an act of its own.
void PostAct(Action<> work);

/// How many seconds of real time can pass before a frame has anything to do, if no input comes: zero while something
/// moves, loads, is on its way or waits for a frame; infinity on a screen where nothing will change by itself. With a
/// `cause`, names what wants the soonest frame.
double StillFor(std::string* cause = nullptr);
/// Called, from any thread, as work is posted, so that a host that rests can wake up for it.
void SetWaker(std::function<void()> wake);

/// Losing the focus is going to the background: components hear of focus and pause, and frames stand still.
void SetFocus(bool focused);
bool HasFocus();
/// Something of the device's in front of the game, such as a full-screen advert: components hear that the game has
/// gone to the background and sound pauses, as when the window loses the focus, but frames go on, so that what covers
/// the game can run.
void SetCovered(bool covered);

/// Asks the host to end the program after this frame.
void RequestQuit();
bool QuitRequested();
/// Ends the game: quit hooks, then everything is destroyed and the preferences are written.
void Shutdown();

}  // namespace pemmle::Loop
