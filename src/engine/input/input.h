// The finger and the keyboard: what the host feeds in, and the raw state that the game reads.
//
// Points are screen points: pixels from the bottom left corner (see screen.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pemmle {

enum class Key {
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

namespace Input {

// ---- For the host and the driver. What is fed is seen, in order, from the next frame on.

void FeedPointerDown(Vec2 screen);
/// Also while the pointer is up.
void FeedPointerMove(Vec2 screen);
void FeedPointerUp(Vec2 screen);
/// Notches; y is positive away from the user, x to the right.
void FeedWheel(Vec2 notches);
/// One stroke. A key that repeats is fed again.
void FeedKey(Key key);
/// UTF-8.
void FeedText(std::string_view text);
/// Whether some of what was fed has not been seen yet.
bool HasPending();

/// What happened in one frame. However quick a touch was, it is pressed in one frame, only held in at least one more,
/// and released in a frame of its own, in which the pointer does not move.
struct Frame {
    Vec2 position;
    bool pressed = false;
    bool held = false;  ///< from the frame of the press up to, but not including, that of the release
    bool released = false;
    /// While held: every point that the pointer was seen at since the last frame, oldest first, ending at `position`.
    std::vector<Vec2> path;
    Vec2 wheel;
    std::vector<Key> keys;
    std::string text;

    bool Has(Key key) const;
};

// ---- For the game. These see nothing of what an `InputShield` keeps from it.

Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// See `Frame::path`. Empty when the pointer is not held.
std::span<const Vec2> PointerPath();
/// The path from where the pointer was in the last frame, with points filled in so that none is more than `spacing`
/// pixels from the one before. Test these against small targets, and a fast swipe misses none.
std::vector<Vec2> PointerSweep(float spacing);
Vec2 Wheel();
bool KeyPressed(Key key);
inline bool BackPressed() {
    return KeyPressed(Key::Back);
}
const std::string& TypedText();

// ---- For overlays, widgets and the frame loop.

/// This frame's input, shielded or not.
const Frame& Unshielded();
/// Whether an `InputShield` is up.
bool IsShielded();
/// Counts the shields that are up; `InputShield` calls these.
void RaiseShield();
void LowerShield();

void BeginFrame();
/// Counts the frames in which the player pressed, scrolled or typed, shielded or not: what rests while nobody
/// plays tells from it that somebody does.
std::uint64_t Doings();
/// Forgets the touch in progress and every event not yet taken, as when the game shuts down.
void Reset();

}  // namespace Input
}  // namespace pemmle
