// `monkey N`: a player with no plan, for finding crashes and dead ends.
#include "driver.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "sight.h"

namespace pemmle::Drive {
namespace {

Vec2 AnyPixel() {
    return {Random::Range(0.0f, Screen::Size().x - 1), Random::Range(0.0f, Screen::Size().y - 1)};
}

void TapAnywhere() {
    Tap(AnyPixel());
}

void TapButton() {
    std::vector<ReachableButton> buttons = ReachableButtons();
    // With no button in reach the tap lands anywhere, so Pick never gets an empty list.
    Tap(buttons.empty() ? AnyPixel() : Random::Pick(buttons).pixel);
}

/// Through some letters where there are any, else across the screen.
void Swipe() {
    std::vector<Vec2> pixels;
    // Kept in a variable because the loop below walks a part of it by reference.
    Json state = State();
    for (const Json& letter : state["letters"]) pixels.emplace_back(letter["x"].get<int>(), letter["y"].get<int>());
    if (pixels.size() < 2) pixels = {AnyPixel(), AnyPixel()};
    Random::Shuffle(pixels);
    // Relies on Range leaving out its upper end: five letters give a swipe through two to five of
    // them, and resize never pads the list with blank points.
    pixels.resize(Random::Range(2, static_cast<int>(pixels.size()) + 1));
    Drag(pixels);
}

void PressBack() {
    Input::FeedKey(Key::Back);
    DeliverInput();
}

void TryToSolve() {
    try {
        Solve();
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): something covers the level; go on
    }
}

void Dawdle() {
    RunSeconds(Random::Range(0.2f, 3.0f));
}

struct Move {
    int percent;
    void (*play)();
};
// The percentages add up to 100, the span of the roll in PlayAnyMove; with a smaller sum some
// rolls would play nothing.
constexpr std::array<Move, 6> kMoves{
    {{45, &TapButton}, {10, &TapAnywhere}, {14, &Swipe}, {8, &PressBack}, {5, &TryToSolve}, {18, &Dawdle}}};

void PlayAnyMove() {
    int roll = Random::Range(0, 100);
    for (const Move& move : kMoves) {
        // A roll of 60 goes to 15, then 5, then -9, which picks Swipe.
        roll -= move.percent;
        if (roll < 0) return move.play();
    }
}

const Command monkey("monkey", [](const Arguments& arguments) {
    constexpr int kLongestPause = 10;  // frames
    // A count of 2.5 plays two moves, one below 1 none.
    for (double left = arguments.Number(0); left >= 1; --left) {
        PlayAnyMove();
        RunFrames(Random::Range(0, kLongestPause));
    }
    return Json();
});

}  // namespace
}  // namespace pemmle::Drive
