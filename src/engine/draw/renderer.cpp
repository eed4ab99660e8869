#include "engine/draw/renderer.h"

#include <SDL_image.h>

#include "engine/core/allocator.h"
#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/compositor.h"
#include "engine/draw/graphic.h"
#include "engine/draw/sprite_cache.h"
#include "engine/draw/surface.h"
#include "engine/draw/workers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace pemmle {
namespace {

constexpr Color kBackdrop = Colors::kInk;
/// With more separate areas than this, some are joined although they do not overlap.
constexpr std::size_t kMostDamagedAreas = 24;
/// An area this large is painted in bands of rows side by side, each on a thread of its own: a whole frame of a large
/// window, under a fading dim, would otherwise take longer than a frame's time.
constexpr int kLeastPixelsForBands = 1 << 16;
constexpr int kLeastPixelsABand = 1 << 15;
constexpr int kMostBands = 6;

DrawList RecordScene(const PixelRect& frame) {
    Affine screenToPixels{.yAxis = {0, -1}, .origin = {0, frame.Height()}};
    DrawList list{frame, screenToPixels * Screen::WorldToScreenMatrix()};
    for (const DrawnObject& drawn : ObjectsInDrawOrder()) {
        if (drawn.alpha <= 0) continue;
        for (const auto& component : drawn.object->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsRunning()) continue;
            Painter painter(list, drawn);
            Guarded([&] { graphic->Draw(painter); });
        }
    }
    return list;
}

/// Keeps the areas apart, by joining those that overlap.
void AddDamage(std::vector<PixelRect>& areas, PixelRect area) {
    auto mustJoin = [&](const PixelRect& other) {
        return areas.size() >= kMostDamagedAreas || !area.Intersection(other).Empty();
    };
    for (auto other = areas.begin(); (other = std::ranges::find_if(areas, mustJoin)) != areas.end();) {
        area = area.Union(*other);
        areas.erase(other);
    }
    areas.push_back(area);
}

/// Commands that both frames have, in the same order, paint the same; the frames can differ only under the others.
std::vector<PixelRect> Damage(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now) {
    std::vector<PixelRect> areas;
    auto unmatched = before.begin();
    auto dropUpTo = [&](auto end) {
        for (; unmatched != end; ++unmatched) AddDamage(areas, unmatched->bounds);
    };
    for (const DrawCommand& command : now) {
        auto match = std::find(unmatched, before.end(), command);
        if (match == before.end()) {
            AddDamage(areas, command.bounds);
        } else {
            dropUpTo(match);
            ++unmatched;
        }
    }
    dropUpTo(before.end());
    return areas;
}

void RepaintBand(const std::vector<DrawCommand>& commands, const PixelRect& area, const PixelRows& frame) {
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(frame.Row(y) + area.left, area.Width(), ToPixel(kBackdrop));
    for (const DrawCommand& command : commands) Composite(command, area, frame);
}

/// A pixel comes out the same however the area is cut, so the bands are painted at once.
void Repaint(const std::vector<DrawCommand>& commands, const PixelRect& area, const PixelRows& frame) {
    const int pixels = area.Width() * area.Height();
    if (pixels < kLeastPixelsForBands) return RepaintBand(commands, area, frame);
    static const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    static Workers painters(std::min(cores, kMostBands) - 1);
    const int bands = std::clamp(pixels / kLeastPixelsABand, 1, std::min(painters.Threads() + 1, area.Height()));
    painters.ForEach(bands, [&](int band) {
        const PixelRect rows{area.left, area.top + area.Height() * band / bands, area.right,
                             area.top + area.Height() * (band + 1) / bands};
        RepaintBand(commands, rows, frame);
    });
}

/// The pixels that a command paints over whatever lies below, if it is a plain opaque box.
std::optional<PixelRect> Hides(const DrawCommand& command) {
    const auto* box = std::get_if<BoxCommand>(&command.what);
    const auto& [xAxis, yAxis, origin] = command.toPixels;
    const bool plain = box && !command.sprite && box->style == BoxStyle{.borderColor = box->style.borderColor};
    if (!plain || xAxis.y != 0 || yAxis.x != 0 || ToPixel(command.color) >> 24 != 0xFF) return std::nullopt;
    if (command.sector.sweep < 360 || command.clip.radius > 0) return std::nullopt;
    return PixelRect::Nearest(command.toPixels.Bounds(command.rect)).Intersection(command.bounds);
}

/// Leaves out the pictures that have no bitmap yet, when a box drawn over each hides all of it. Answers whether it
/// could: otherwise a picture that can be seen is missing, and the list is as it was.
bool LeaveOutHidden(std::vector<DrawCommand>& commands) {
    std::vector<std::size_t> missing;
    std::optional<PixelRect> hidden;  // what the boxes drawn after the command hide, as one rectangle
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& command = commands[i];
        if (command.sprite && !command.bitmap) {
            const bool covered = hidden && hidden->Intersection(command.bounds) == command.bounds;
            if (!covered) return false;
            missing.push_back(i);
        } else if (std::optional<PixelRect> box = Hides(command);
                   box && (!hidden || box->Intersection(*hidden) == *hidden)) {
            hidden = box;
        }
    }
    for (std::size_t i : missing) commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

}  // namespace

struct Renderer::State {
    Bitmap frame;
    /// Where the last frame was painted: `frame`, or pixels of someone else's.
    PixelRows painted;
    std::vector<DrawCommand> shown;
    SpriteCache sprites;
    std::uint64_t sceneSwaps = 0;
    /// A frame was kept back since a new scene came, so the next one is painted whole.
    bool paintWhole = false;
    bool picturesPending = false;
    bool rasterising = false;
};

namespace {

/// The renderer that paints a window.
const Renderer* windowRenderer = nullptr;

}  // namespace

Renderer::Renderer() : state(std::make_unique<State>()) {}

Renderer::~Renderer() {
    if (windowRenderer == this) windowRenderer = nullptr;
}

bool Renderer::PicturesPending() {
    const State* window = windowRenderer ? windowRenderer->state.get() : nullptr;
    return window && (window->picturesPending || window->sceneSwaps != Scenes::SwapCount());
}

std::vector<PixelRect> Renderer::Draw() {
    const PixelRect screen = PixelRect::Nearest({{}, Screen::Size()});
    if (screen != state->frame.Bounds()) state->frame = Bitmap(screen.Width(), screen.Height());
    return Paint(state->frame, false, /*mayWait=*/false);
}

std::vector<PixelRect> Renderer::DrawInto(const PixelRows& target, bool whole) {
    if (target.Bounds() != PixelRect::Nearest({{}, Screen::Size()})) {
        throw std::invalid_argument("the pixels to paint are not the screen's size");
    }
    state->frame = {};
    windowRenderer = this;
    return Paint(target, whole, /*mayWait=*/true);
}

std::vector<PixelRect> Renderer::Paint(const PixelRows& target, bool whole, bool mayWait) {
    const PixelRect screen = target.Bounds();
    const bool resized = screen != state->painted.Bounds();
    if (resized) Canvas::FitAll();
    // Pixels that were not painted last time hold nothing of the last frame.
    whole = whole || resized || target.first != state->painted.first || target.stride != state->painted.stride;
    state->painted = target;
    // A new scene is painted whole, and the bitmaps of the one before go first, so that the two scenes' pictures are
    // never held at once.
    const bool newScene = std::exchange(state->sceneSwaps, Scenes::SwapCount()) != Scenes::SwapCount();
    if (newScene) state->shown.clear();
    std::vector<DrawCommand> commands = RecordScene(screen).commands;
    if (newScene) {
        state->sprites.KeepOnly(commands);
        // What the scene before held goes back to the system before the new one's pictures are rasterised beside it.
        Allocator::GiveBack();
    }
    // Neither the windows that were closed nor the screen under the cover of a loading screen come back once another
    // scene is on its way, and reading it takes memory of its own.
    // Pixels that hold nothing of the last frame are painted at once, whatever the pictures cost.
    const bool complete =
        state->sprites.Resolve(commands, /*keepSpares=*/!Scenes::HasPending(), /*wait=*/whole || !mayWait);
    const bool wasRasterising = std::exchange(state->rasterising, state->sprites.Rasterising());
    state->picturesPending = !complete || state->rasterising;
    // Reading a drawing leaves holes of many small blocks among the pool's pages.
    if (wasRasterising && !state->rasterising) Allocator::GiveBack();
    if (!complete && !LeaveOutHidden(commands)) {
        state->paintWhole = state->paintWhole || newScene;
        return {};
    }

    const bool paintWhole = std::exchange(state->paintWhole, false) || whole || newScene;
    std::vector<PixelRect> areas = paintWhole ? std::vector{screen} : Damage(state->shown, commands);
    for (const PixelRect& area : areas) Repaint(commands, area, target);
    state->shown = std::move(commands);
    return areas;
}

const Bitmap& Renderer::Frame() const {
    return state->frame;
}

std::string EncodePng(const Bitmap& bitmap) {
    constexpr std::size_t kHeaderRoom = 4096;
    std::string bytes(std::size_t{2} * bitmap.width * bitmap.height * sizeof(Pixel) + kHeaderRoom, '\0');
    Surface surface = ToSurface(bitmap);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw std::runtime_error(SDL_GetError());
    bool saved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!saved) throw std::runtime_error(SDL_GetError());
    return bytes;
}

void SaveScreenshot(const std::filesystem::path& file) {
    Renderer renderer;
    renderer.Draw();
    if (IMG_SavePNG(ToSurface(renderer.Frame()).get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace pemmle
