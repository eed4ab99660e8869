// The player's hands: `tap`, `drag`, `hold`, `wheel`, `key` and `type`. All go through the same input as a real
// window's.
#include "driver.h"
#include "engine/core/enum_names.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop.h"
#include "sight.h"

namespace pemmle::Drive {
namespace {

constexpr float kFramesPerStroke = 4;

void RequireFocus() {
    if (!Loop::HasFocus()) throw std::runtime_error("the game is in the background");
}

// Tries each way of matching on all buttons before going on to a looser one, so an exact label
// wins over a loose match that stands earlier in the list. Among equals the first button wins.
Vec2 PixelOfButton(const std::string& name) {
    using Match = bool (*)(const ReachableButton&, const std::string&);
    static constexpr std::array<Match, 4> kBestMatchFirst{
        [](const ReachableButton& button, const std::string& wanted) { return button.Label() == wanted; },
        [](const ReachableButton& button, const std::string& wanted) {
            // The added slashes make whole path parts match: "Play" fits "Menu/Play" but not
            // "Menu/BigPlay", which only the last matcher accepts.
            return ("/" + button.path).ends_with("/" + wanted);
        },
        [](const ReachableButton& button, const std::string& wanted) {
            return std::ranges::any_of(button.texts,
                                       [&](const auto& text) { return EqualsIgnoringCase(text, wanted); });
        },
        [](const ReachableButton& button, const std::string& wanted) { return button.path.ends_with(wanted); },
    };
    // Every path ends with the empty text, so without this an empty name would pick some button.
    if (name.empty()) throw std::invalid_argument("expected a button's name, or a point");
    std::vector<ReachableButton> buttons = ReachableButtons();
    for (Match matches : kBestMatchFirst) {
        for (const ReachableButton& button : buttons) {
            if (matches(button, name)) return button.pixel;
        }
    }
    throw std::runtime_error("no reachable button is called " + name);
}

Vec2 PixelAt(const Arguments& arguments, std::size_t index) {
    return {arguments.Number(index), arguments.Number(index + 1)};
}

const Command tap("tap", [](const Arguments& arguments) {
    auto isNumber = [](const std::string& word) { return ParseNumber<double>(word).has_value(); };
    // Only exactly two numbers make a point. "tap 3" looks for a button called 3, and "tap 270
    // 480" never looks for a button.
    bool isPoint = arguments.words.size() == 2 && std::ranges::all_of(arguments.words, isNumber);
    Tap(isPoint ? PixelAt(arguments, 0) : PixelOfButton(arguments.text));
    return Json();
});

const Command find("find", [](const Arguments& arguments) { return WithPixel({}, PixelOfButton(arguments.text)); });

const Command drag("drag", [](const Arguments& arguments) {
    std::vector<Vec2> pixels;
    // All points are read before any input is fed, so an odd count of numbers throws here and
    // leaves the pointer alone.
    for (std::size_t i = 0; i < arguments.words.size(); i += 2) pixels.push_back(PixelAt(arguments, i));
    if (pixels.size() < 2) throw std::invalid_argument("expected at least two points");
    Drag(pixels);
    return Json();
});

const Command hold("hold", [](const Arguments& arguments) {
    RequireFocus();
    for (std::size_t i = 0; i < arguments.words.size(); i += 2) {
        // Presses only when nothing is held yet. A later `hold` moves on from there, because this
        // command never lifts the pointer; that is left to `release`.
        auto feed = i == 0 && !Input::Unshielded().held ? &Input::FeedPointerDown : &Input::FeedPointerMove;
        feed(ScreenPointOf(PixelAt(arguments, i)));
    }
    DeliverInput();
    return Json();
});

const Command release("release", [](const Arguments&) {
    RequireFocus();
    Input::FeedPointerUp(Input::Unshielded().position);
    DeliverInput();
    return Json();
});

const Command wheel("wheel", [](const Arguments& arguments) {
    RequireFocus();
    // Read first, so that a missing count throws before the pointer has moved.
    Vec2 notches{0, arguments.Number(2)};
    Input::FeedPointerMove(ScreenPointOf(PixelAt(arguments, 0)));
    Input::FeedWheel(notches);
    DeliverInput();
    return Json();
});

const Command key("key", [](const Arguments& arguments) {
    RequireFocus();
    std::optional<Key> named = ParseEnum<Key>(arguments.text);
    if (!named) throw std::invalid_argument("unknown key: " + arguments.text);
    Input::FeedKey(*named);
    DeliverInput();
    return Json();
});

const Command type("type", [](const Arguments& arguments) {
    RequireFocus();
    // The text arrives trimmed by RunCommand: spaces inside it are typed, those at its ends are
    // not.
    Input::FeedText(arguments.text);
    DeliverInput();
    return Json();
});

}  // namespace

// Screen points count y from the bottom and pixels from the top, hence the flip: at a height of
// 960, a screen y of 690 gives pixel 270. The slack keeps a value such as 269.9999, short only by
// rounding, from falling to 269.
Vec2 PixelOf(Vec2 world) {
    constexpr float kRoundingSlack = 0.01f;
    Vec2 screen = Screen::WorldToScreen(world);
    return {std::floor(screen.x + kRoundingSlack), std::floor(Screen::Size().y - screen.y + kRoundingSlack)};
}

// Aims at the middle of the pixel so that PixelOf leads back to it: at a height of 960, pixel 270
// gives 689.5, and PixelOf floors 270.51 to 270.
Vec2 ScreenPointOf(Vec2 pixel) {
    return {pixel.x + 0.5f, Screen::Size().y - pixel.y - 0.5f};
}

Json WithPixel(Json fields, Vec2 pixel) {
    fields["x"] = RoundToInt(pixel.x);
    fields["y"] = RoundToInt(pixel.y);
    return fields;
}

void DeliverInput() {
    // Focus is checked again before each frame, not just once at the start. With nothing pending,
    // no frame runs and nothing throws.
    for (; Input::HasPending(); RunFrames(1)) RequireFocus();
}

void Tap(Vec2 pixel) {
    // With a single point Drag has no stroke to move along, which leaves a press and a release in
    // one place.
    Drag(std::array{pixel});
}

// Needs at least one point. Each event is delivered before the next is fed, so the game sees the
// press, every move and the release apart.
void Drag(std::span<const Vec2> pixels) {
    RequireFocus();
    Input::FeedPointerDown(ScreenPointOf(pixels.front()));
    DeliverInput();
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        for (float step = 1; step <= kFramesPerStroke; ++step) {
            // From x 0 to x 100 the moves go to 25, 50, 75 and 100, so each stroke ends on its
            // point.
            Input::FeedPointerMove(ScreenPointOf(Lerp(pixels[i - 1], pixels[i], step / kFramesPerStroke)));
            DeliverInput();
        }
    }
    Input::FeedPointerUp(ScreenPointOf(pixels.back()));
    DeliverInput();
}

}  // namespace pemmle::Drive
