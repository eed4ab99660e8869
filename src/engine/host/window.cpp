#include "engine/host/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/draw/canvas.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "engine/draw/surface.h"
#include "engine/input/input.h"
#include "engine/loop.h"
#include "engine/net/http.h"

namespace pemmle {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameInterval = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// After a stall the game goes on from where it was, and does not jump.
constexpr float kLongestStep = 0.1f;
constexpr int kIdleWaitMs = 250;
/// With less than a frame's time to wait, the game goes on at the usual pace.
constexpr double kShortestRest = 1.0 / Time::kFramesPerSecond;
/// Waits longer than this are waits for an event alone.
constexpr double kLongestTimedRest = 24 * 60 * 60;
constexpr std::size_t kCausesReported = 3;

constexpr Vec2 kUsualSize{540, 960};
constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
constexpr float kShareOfDisplay = 0.88f;
/// What a newly exposed window shows until the game's first frame covers it.
constexpr Color kBarColor = Color::FromRgb(0x141C2C);
constexpr int kIconSide = 128;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},      {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    auto found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(kKeys) ? std::nullopt : std::optional(found->second);
}

[[noreturn]] void ThrowNoWindow(std::string_view why) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", why));
}

class VideoSystem {
public:
    VideoSystem() {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoWindow(SDL_GetError());
        std::string_view driver = SDL_GetCurrentVideoDriver();
        // With no display SDL falls back on a window that nobody can see.
        if (driver == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) ThrowNoWindow("there is no display");
        // X11 takes pixels as they are; going through OpenGL would only cost memory.
        if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The usual size, made smaller for a small display and larger for a very fine one.
Vec2 SizeForDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kUsualSize;
    float room = display.h * kShareOfDisplay / kUsualSize.y;
    return kUsualSize * (room < 1 ? room : std::floor(room * 2) / 2);
}

using Milliseconds = std::chrono::duration<double, std::milli>;

/// How the frames kept up while the game had the focus. The log hears of every frame that overran, and of the rate
/// when the focus goes.
class FrameRecord {
public:
    void Begin(Clock::time_point now) {
        since = now;
        frames = 0;
        slowest = {};
        rested = {};
        rests = 0;
        causes.clear();
    }

    /// What wanted the next frame; empty when nothing did and the game rests.
    void Wake(const std::string& cause) {
        if (!cause.empty()) ++causes[cause];
    }

    void Rested(Clock::duration slept) {
        rested += slept;
        ++rests;
    }

    void Add(Clock::duration updating, Clock::duration drawing) {
        ++frames;
        slowest = std::max(slowest, updating + drawing);
        if (updating + drawing > kFrameInterval) {
            Log::Info("A frame took {:.1f} ms: {:.1f} to update, {:.1f} to draw",
                      Milliseconds(updating + drawing).count(), Milliseconds(updating).count(),
                      Milliseconds(drawing).count());
        }
    }

    /// The rate is that of the time that the game did not rest, which is the pace that it kept while it had work.
    void Report(Clock::time_point now) const {
        const double seconds = std::chrono::duration<double>(now - since - rested).count();
        if (frames == 0 || seconds <= 0) return;
        Log::Info("{} frames in {:.1f} s, {:.1f} a second; the slowest took {:.1f} ms", frames, seconds,
                  frames / seconds, Milliseconds(slowest).count());
        Log::Info("Rested {} times for {:.1f} s in all; frames ran for {}", rests,
                  std::chrono::duration<double>(rested).count(), BusiestCauses());
    }

private:
    std::string BusiestCauses() const {
        std::vector<std::pair<std::string, int>> sorted(causes.begin(), causes.end());
        std::ranges::sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
        if (sorted.size() > kCausesReported) sorted.resize(kCausesReported);
        std::vector<std::string> named;
        for (const auto& [cause, count] : sorted) named.push_back(fmt::format("{} ({})", cause, count));
        return named.empty() ? "nothing" : fmt::format("{}", fmt::join(named, ", "));
    }

    Clock::time_point since;
    int frames = 0;
    Clock::duration slowest{};
    Clock::duration rested{};
    int rests = 0;
    std::map<std::string, int> causes;
};

}  // namespace

class Window::Host {
public:
    explicit Host(const WindowOptions& options) {
        Vec2 size = options.size == Vec2{} ? SizeForDisplay() : options.size;
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      RoundToInt(size.x), RoundToInt(size.y),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window || !FitScreen()) ThrowNoWindow(SDL_GetError());
        SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
        if (Asset<Sprite> icon = Assets::TryLoad<Sprite>(options.icon)) {
            SDL_SetWindowIcon(window.get(), ToSurface(icon->Rasterise(kIconSide, kIconSide)).get());
        }
        wakeEvent = SDL_RegisterEvents(1);
        if (wakeEvent != static_cast<Uint32>(-1)) {
            Loop::SetWaker([type = wakeEvent] {
                SDL_Event wake{};
                wake.type = type;
                SDL_PushEvent(&wake);
            });
        }
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host() { Loop::SetWaker({}); }

    void Run() {
        Clock::time_point due = Clock::now();
        Clock::time_point lastStep = due - kFrameInterval;
        double stillFor = 0;
        record.Begin(due);
        while (!Loop::QuitRequested()) {
            bool stepped = false;
            std::optional<Clock::time_point> began;
            if (!Loop::HasFocus()) {
                SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
            } else if (stillFor > 0) {
                RestUntilWoken(stillFor);
                // The rested time is one frame, before any input that woke the game, so that what counts time
                // counts all of it and what that input sets moving starts from its first frame.
                began = Clock::now();
                Loop::Step(std::chrono::duration<float>(*began - lastStep).count());
                lastStep = *began;
                stepped = true;
            }
            bool handled = false;
            for (SDL_Event event; SDL_PollEvent(&event); handled = true) Handle(event);
            SDL_Surface* surface = FitScreen();

            Clock::time_point now = Clock::now();
            const bool focused = Loop::HasFocus();
            if (focused && (!stepped || handled)) {
                Loop::Step(std::min(std::chrono::duration<float>(now - lastStep).count(), kLongestStep));
                lastStep = now;
            } else if (!focused) {
                Http::Transfer();
                lastStep = now;
            }
            Clock::time_point updated = Clock::now();
            if (surface && !minimised) Present(*surface);
            if (focused) record.Add(updated - began.value_or(now), Clock::now() - updated);

            stillFor = focused ? WhileStill() : 0;
            due = std::max(due + kFrameInterval, Clock::now());
            if (stillFor <= 0) std::this_thread::sleep_until(due);
        }
        if (Loop::HasFocus()) record.Report(Clock::now());
    }

private:
    /// How long the game can rest after this frame: zero when the next frame is due as usual.
    double WhileStill() {
        std::string cause;
        double still = Loop::StillFor(&cause);
        record.Wake(still < kShortestRest ? cause : std::string());
        return still < kShortestRest ? 0 : still;
    }

    /// Sleeps until input comes, work is posted or the time is up.
    void RestUntilWoken(double seconds) {
        const Clock::time_point began = Clock::now();
        // Without an event of its own, posted work could not wake the game.
        if (wakeEvent == static_cast<Uint32>(-1)) seconds = std::min(seconds, kIdleWaitMs / 1000.0);
        if (seconds >= kLongestTimedRest) {
            SDL_WaitEvent(nullptr);
        } else {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
        }
        record.Rested(Clock::now() - began);
    }

    /// Gives the game as much of the window as it can use. Returns the window's pixels, which move when it is resized.
    SDL_Surface* FitScreen() {
        SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        if (!surface) return nullptr;
        // The whole window, whatever its shape: canvases fit their reference inside it, and landscapes cover it.
        PixelRect wanted{0, 0, std::max(surface->w, 1), std::max(surface->h, 1)};
        if (wanted != view) {
            view = wanted;
            exposed = true;
            Screen::SetSize({view.Width(), view.Height()});
            Canvas::FitAll();
        }
        int points = 1;
        SDL_GetWindowSize(window.get(), nullptr, &points);
        pixelsPerPoint = static_cast<float>(surface->h) / points;
        return surface;
    }

    /// Whether the game can paint straight into the window's pixels, which are laid out as its own.
    bool PaintsInPlace(const SDL_Surface& surface) const {
        const bool samePixels =
            surface.format->format == SDL_PIXELFORMAT_RGB888 || surface.format->format == SDL_PIXELFORMAT_ARGB8888;
        return samePixels && surface.pitch % sizeof(Pixel) == 0 && !SDL_MUSTLOCK(&surface) &&
               view == PixelRect{0, 0, surface.w, surface.h};
    }

    void Present(SDL_Surface& surface) {
        if (PaintsInPlace(surface)) {
            // The window's own pixels are the frame, so the game holds no second copy of it.
            PixelRows pixels(static_cast<Pixel*>(surface.pixels), surface.w, surface.h, surface.pitch / sizeof(Pixel));
            std::vector<SDL_Rect> changed;
            for (const PixelRect& area : renderer.DrawInto(pixels, std::exchange(exposed, false))) {
                changed.push_back({area.left, area.top, area.Width(), area.Height()});
            }
            return Show(changed);
        }
        std::vector<PixelRect> areas = renderer.Draw();
        const Bitmap& frame = renderer.Frame();
        if (exposed) {
            Pixel bar = ToPixel(kBarColor);
            SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, bar >> 16 & 0xFF, bar >> 8 & 0xFF, bar & 0xFF));
            areas = {frame.Bounds()};
        }
        std::vector<SDL_Rect> changed;
        for (PixelRect area : areas) {
            area = area.Intersection({0, 0, view.Width(), view.Height()});
            SDL_Rect to{view.left + area.left, area.top, area.Width(), area.Height()};
            auto* target =
                static_cast<Uint8*>(surface.pixels) + to.y * surface.pitch + to.x * surface.format->BytesPerPixel;
            SDL_ConvertPixels(to.w, to.h, SDL_PIXELFORMAT_RGB888, frame.Row(area.top) + area.left,
                              frame.width * static_cast<int>(sizeof(Pixel)), surface.format->format, target,
                              surface.pitch);
            changed.push_back(to);
        }
        if (std::exchange(exposed, false)) changed = {{0, 0, surface.w, surface.h}};
        Show(changed);
    }

    void Show(const std::vector<SDL_Rect>& changed) {
        if (changed.empty()) return;
        SDL_UpdateWindowSurfaceRects(window.get(), changed.data(), static_cast<int>(changed.size()));
        if (!std::exchange(shownAFrame, true)) Log::Info("The first frame is on screen");
    }

    Vec2 ToScreen(int x, int y) const {
        return {(x + 0.5f) * pixelsPerPoint - view.left, view.bottom - (y + 0.5f) * pixelsPerPoint};
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: Loop::RequestQuit(); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
            case SDL_KEYDOWN: HandleKey(event.key); break;
            case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
            // No frames run in the background, so these would only pile up there.
            case SDL_MOUSEMOTION:
                if (Loop::HasFocus()) Input::FeedPointerMove(ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                if (Loop::HasFocus()) Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
                break;
            default: break;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        Vec2 point = ToScreen(event.x, event.y);
        if (event.state == SDL_RELEASED) return Input::FeedPointerUp(point);
        // Without a window manager nothing else hands the focus back.
        SetFocus(true);
        // A press outside the screen must not reach what waits beside it.
        if (Rect{{}, Screen::Size()}.Contains(point)) Input::FeedPointerDown(point);
    }

    static void HandleKey(const SDL_KeyboardEvent& event) {
        std::optional<Key> key = KeyOf(event.keysym.sym);
        // Holding the back key would close one window after another.
        if (key && !(event.repeat && key == Key::Back)) Input::FeedKey(*key);
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised = true;
                SetFocus(false);
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: exposed = true; break;
            default: break;
        }
    }

    void SetFocus(bool focused) {
        if (focused == Loop::HasFocus()) return;
        if (focused) {
            record.Begin(Clock::now());
        } else {
            record.Report(Clock::now());
        }
        Loop::SetFocus(focused);
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    Renderer renderer;
    PixelRect view;  ///< the game's part of the window
    float pixelsPerPoint = 1;
    bool exposed = true;  ///< all of the window has to be shown again
    bool minimised = false;
    bool shownAFrame = false;
    Uint32 wakeEvent = 0;
    FrameRecord record;
};

Window::Window(const WindowOptions& options) : host(std::make_unique<Host>(options)) {}
Window::~Window() = default;

void Window::Run() {
    host->Run();
}

}  // namespace pemmle

namespace pemmle {

void ShowErrorBox(const std::string& title, const std::string& message) {
    // The box is as wide as its longest line, so a long message would run off both sides of the screen.
    constexpr std::size_t kLineLength = 60;
    // Without a display this fails at once, and the terminal has had the message anyway.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BreakLines(message, kLineLength).c_str(), nullptr);
}

}  // namespace pemmle
