/*
 * Queues what the host feeds in and deals it out frame by frame, so that the press and the release
 * of a touch never share a frame. Feeding only appends to `pending`; `BeginFrame` starts a new
 * `frame` and takes events from the front until one has to wait, which also holds back those
 * behind it and so keeps their order. `gameFrame` is then derived from `frame` and the shield
 * count, for the game's getters to read.
 */
#include "engine/input/input.h"

#include <deque>

namespace pemmle::Input {
namespace {

struct Event {
    enum class Kind { Down, Move, Up, Wheel, Key, Text };

    Kind kind;
    Vec2 point;
    Key key = Key::Back;
    std::string text;
};

std::deque<Event> pending;
Frame frame;
Frame gameFrame;
Vec2 lastPosition;
int shields = 0;
std::uint64_t doings = 0;

/// Adds the event to this frame, unless it has to wait for a later one.
bool Take(const Event& event, bool justPressed) {
    // A press or a release ends its frame: what is queued behind it waits for the next.
    if (frame.pressed || frame.released) return false;
    switch (event.kind) {
        case Event::Kind::Down:
            if (frame.held) break;
            // Setting `lastPosition` too keeps a sweep from starting where the pointer hovered
            // before the touch.
            frame.position = lastPosition = event.point;
            frame.pressed = frame.held = true;
            break;
        case Event::Kind::Move:
            if (frame.held && event.point != frame.position) frame.path.push_back(event.point);
            frame.position = event.point;
            break;
        case Event::Kind::Up:
            if (!frame.held) break;
            // A tap fed all at once takes three frames: the press, then the move from
            // `FeedPointerUp` with the release held back by `justPressed`, then the release.
            if (justPressed || !frame.path.empty()) return false;
            frame.held = false;
            frame.released = true;
            break;
        case Event::Kind::Wheel: frame.wheel += event.point; break;
        case Event::Kind::Key:
            // A frame's text counts as typed before its keys, and each stroke of the back key closes one window.
            if (frame.Has(event.key)) return false;
            frame.keys.push_back(event.key);
            break;
        case Event::Kind::Text:
            if (!frame.keys.empty()) return false;
            frame.text += event.text;
            break;
    }
    return true;
}

/// The game never sees half a touch: one that began under a shield stays hidden, and one that a shield cuts short is
/// released.
Frame SeenByGame() {
    bool wasHeld = gameFrame.held;
    if (IsShielded()) return {.position = gameFrame.position, .released = wasHeld};
    // A touch that is down without either of these was hidden or cut short by a shield, and stays
    // hidden until the next press even once the shield is gone.
    if (wasHeld || frame.pressed) return frame;
    return {.position = frame.position, .wheel = frame.wheel, .keys = frame.keys, .text = frame.text};
}

}  // namespace

void FeedPointerDown(Vec2 screen) {
    pending.push_back({Event::Kind::Down, screen});
}
void FeedPointerMove(Vec2 screen) {
    pending.push_back({Event::Kind::Move, screen});
}
void FeedPointerUp(Vec2 screen) {
    // Brings the pointer to its last point while still held, since `Take` ignores the point of an
    // `Up`.
    FeedPointerMove(screen);
    pending.push_back({Event::Kind::Up, screen});
}
void FeedWheel(Vec2 notches) {
    pending.push_back({Event::Kind::Wheel, notches});
}
void FeedKey(Key key) {
    pending.push_back({.kind = Event::Kind::Key, .key = key});
}
void FeedText(std::string_view text) {
    pending.push_back({.kind = Event::Kind::Text, .text = std::string(text)});
}
bool HasPending() {
    return !pending.empty();
}

bool Frame::Has(Key key) const {
    return std::ranges::find(keys, key) != keys.end();
}

Vec2 PointerPosition() {
    return gameFrame.position;
}
bool PointerPressed() {
    return gameFrame.pressed;
}
bool PointerHeld() {
    return gameFrame.held;
}
bool PointerReleased() {
    return gameFrame.released;
}
std::span<const Vec2> PointerPath() {
    return gameFrame.path;
}

std::vector<Vec2> PointerSweep(float spacing) {
    std::vector<Vec2> points;
    Vec2 from = lastPosition;
    for (Vec2 to : PointerPath()) {
        // For 25 pixels at a spacing of 10 this gives 3 steps of about 8.3 pixels: two points
        // filled in, then the end. A spacing below 1 counts as 1.
        float steps = std::ceil(Distance(from, to) / std::max(spacing, 1.0f));
        for (float step = 1; step < steps; ++step) points.push_back(Lerp(from, to, step / steps));
        points.push_back(to);
        from = to;
    }
    return points;
}

Vec2 Wheel() {
    return gameFrame.wheel;
}
bool KeyPressed(Key key) {
    return gameFrame.Has(key);
}
const std::string& TypedText() {
    return gameFrame.text;
}

const Frame& Unshielded() {
    return frame;
}
bool IsShielded() {
    return shields > 0;
}
void RaiseShield() {
    ++shields;
}
void LowerShield() {
    --shields;
}

void BeginFrame() {
    bool justPressed = frame.pressed;
    lastPosition = frame.position;
    frame = {.position = frame.position, .held = frame.held};
    while (!pending.empty() && Take(pending.front(), justPressed)) pending.pop_front();
    if (frame.held && frame.path.empty()) frame.path.push_back(frame.position);
    gameFrame = SeenByGame();
    if (frame.pressed || frame.wheel != Vec2{} || !frame.keys.empty() || !frame.text.empty()) {
        ++doings;
    }
}

std::uint64_t Doings() {
    return doings;
}

// Leaves the shield count alone: each `InputShield` lowers its own when it is disabled.
void Reset() {
    pending.clear();
    frame = {};
    gameFrame = {};
    lastPosition = {};
}

}  // namespace pemmle::Input
