#include "engine/draw/sprite_cache.h"

#include <SDL.h>

#include <unordered_set>

#include "engine/core/log.h"
#include "engine/draw/workers.h"
#include "engine/loop.h"

namespace pemmle {
namespace {

/// For bitmaps that are not on screen, such as those of a window that may open again, this many bytes; those that are
/// on screen are always kept. It does not grow with the window: in a large one a landscape alone is a few times this,
/// and would otherwise stay beside the next.
constexpr std::size_t kSpareBytes = 4 << 20;
constexpr float kLongestSide = 4096;
/// A picture longer than a bitmap may be, such as a landscape that covers a wide window, gets a bitmap of what it shows
/// when that part is short enough, rather than one of all of it squeezed.
constexpr float kLongestWholeForAPart = 16384;
/// Sizes that differ by less than this are rounding errors, not movement.
constexpr float kSameSize = 0.004f;
/// The longest side of a soft picture's bitmap. A gradient enlarged from this many pixels is as smooth as one
/// rasterised at the size of a large window, which would take many times as long to rasterise.
constexpr float kLongestSoftSide = 1024;
/// How much smaller or larger a borrowed bitmap may be before it looks blurred or grainy.
constexpr float kSmallestLoan = 0.85f;
constexpr float kLargestLoan = 2;
/// A changing sprite is rasterised with room to grow, unless it is large already.
constexpr float kHeadroom = 1.4f;
constexpr float kLargePixelCount = 200'000;
/// A picture at least this large gets a bitmap of only what it shows when that is at most this share of it. The part is
/// rounded out to steps of the whole, so that a bar that fills slowly is rasterised again only now and then.
constexpr float kLeastPixelsForAPart = 150'000;
constexpr float kMostShareForAPart = 0.5f;
constexpr float kPartSteps = 16;
/// Threads that rasterise for a frame that does not wait. A large drawing is cut into bands on threads of their own.
constexpr int kRasterisers = 2;

Vec2 WholeSize(Vec2 size, float longest = kLongestSide) {
    auto whole = [longest](float side) { return std::clamp(std::floor(side + 0.51f), 1.0f, longest); };
    return {whole(size.x), whole(size.y)};
}

}  // namespace

/// A bitmap that another thread makes. The main thread reads what it made only once `done` is set.
struct SpriteCache::Job {
    Asset<Sprite> sprite;
    Vec2 size;
    PixelRect part;
    std::atomic<bool> wanted = true;
    std::atomic<bool> done = false;
    Bitmap bitmap;
    std::exception_ptr failure;

    void Run() {
        if (wanted) {
            try {
                const int width = RoundToInt(size.x);
                const int height = RoundToInt(size.y);
                const bool isWhole = part == PixelRect{0, 0, width, height};
                bitmap = isWhole ? sprite->Rasterise(width, height) : sprite->Rasterise(width, height, part);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        done = true;
        Loop::Post([] {});  // a frame, in which the bitmap is taken
    }
};

class SpriteCache::Rasterisers {
public:
    void Add(std::shared_ptr<Job> job) {
        workers.Post([job = std::move(job)] { job->Run(); });
    }

private:
    /// SDL shares one description of each pixel layout among its surfaces, and makes and frees it as they come and
    /// go. Holding those that reading and converting a drawing use, for as long as the threads run, keeps the threads
    /// to sharing them.
    struct Formats {
        Formats() : held{SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888), SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)} {}
        Formats(const Formats&) = delete;
        Formats& operator=(const Formats&) = delete;
        ~Formats() {
            for (SDL_PixelFormat* format : held) SDL_FreeFormat(format);
        }
        std::array<SDL_PixelFormat*, 2> held;
    };

    Formats formats;  // ends after the threads
    Workers workers{kRasterisers};
};

SpriteCache::SpriteCache() = default;
SpriteCache::~SpriteCache() = default;

bool SpriteCache::Resolve(std::vector<DrawCommand>& commands, bool keepSpares, bool wait) {
    waiting = wait;
    bool complete = true;
    for (DrawCommand& command : commands) {
        if (!command.sprite) continue;
        Resolve(command);
        complete = complete && command.bitmap;
    }
    EndFrame(keepSpares);
    return complete;
}

bool SpriteCache::Rasterising() const {
    return std::ranges::any_of(entries, [](const auto& item) { return !item.second.jobs.empty(); });
}

void SpriteCache::Forget(Entry& entry) {
    for (const auto& job : entry.jobs) job->wanted = false;
    entry.jobs.clear();
}

void SpriteCache::KeepOnly(const std::vector<DrawCommand>& commands) {
    std::unordered_set<std::uint64_t> drawn;
    for (const DrawCommand& command : commands) {
        if (command.sprite) drawn.insert(command.sprite->Id());
    }
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (drawn.contains(entry->first)) {
            ++entry;
        } else {
            Forget(entry->second);
            entry = entries.erase(entry);
        }
    }
}

void SpriteCache::Resolve(DrawCommand& command) {
    const Sprite& sprite = *command.sprite;
    Entry& entry = entries[sprite.Id()];
    entry.sprite = command.sprite;
    auto* picture = std::get_if<SpriteCommand>(&command.what);
    if (!picture) {
        command.bitmap = Exactly(entry, sprite, sprite.Size());
        return;
    }

    const auto& [xAxis, yAxis, origin] = command.toPixels;
    Vec2 size = command.rect.Size() * Vec2{Length(xAxis), Length(yAxis)};
    const bool enlarged = picture->soft && std::max(size.x, size.y) > kLongestSoftSide;
    if (enlarged) size *= kLongestSoftSide / std::max(size.x, size.y);
    auto isSame = [&](Vec2 other) { return Distance(size, other) < kSameSize; };
    // A picture too long for a bitmap of all of it is always cut to what it shows, even while its size changes: all of
    // it, squeezed, would take a few times the room of the window.
    const bool tooLong = std::max(size.x, size.y) > kLongestSide && sprite.RasterisesParts();
    bool atRest = tooLong || entry.lastSizes.empty() || std::ranges::any_of(entry.lastSizes, isSame);
    if (std::ranges::none_of(entry.sizes, isSame)) entry.sizes.push_back(size);

    entry.changing = entry.changing || !atRest;
    bool upright = xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y < 0;
    picture->snapped = atRest && upright && !enlarged && std::max(size.x, size.y) <= kLongestWholeForAPart;
    if (picture->snapped && ResolvePart(command, *picture, entry, size)) return;
    picture->snapped = picture->snapped && std::max(size.x, size.y) <= kLongestSide;
    command.bitmap = atRest ? Exactly(entry, sprite, size) : Roughly(entry, sprite, size);
    if (!command.bitmap && (command.bitmap = NearEnough(entry, size))) picture->snapped = false;
    if (command.bitmap && command.bitmap->IsPacked() && (xAxis.y != 0 || yAxis.x != 0)) Unpack(entry, command);
}

void SpriteCache::Unpack(Entry& entry, DrawCommand& command) {
    for (Raster& raster : entry.rasters) {
        if (raster.bitmap != command.bitmap) continue;
        raster.bitmap = std::make_shared<const Bitmap>(raster.bitmap->Unpacked());
        command.bitmap = raster.bitmap;
        return;
    }
}

bool SpriteCache::ResolvePart(DrawCommand& command, SpriteCommand& picture, Entry& entry, Vec2 size) {
    const Vec2 whole = WholeSize(size, kLongestWholeForAPart);
    if (whole.x * whole.y < kLeastPixelsForAPart) return false;
    // Too long a picture is cut only where it can be rasterised a part at a time, and in finer steps.
    const bool tooLong = std::max(whole.x, whole.y) > kLongestSide;
    if (tooLong && !command.sprite->RasterisesParts()) return false;
    const float steps = kPartSteps * std::ceil(std::max(whole.x, whole.y) / kLongestSide);
    // In the whole bitmap's pixels, rows counted from the top.
    auto outToSteps = [&](float from, float to, float length) {
        from = Clamp01(from);
        to = Clamp01(to);
        // Such a picture shows a small share of itself, as a landscape as tall as a few windows does in a wide one, and
        // is rounded out in steps of what it shows: in steps of the whole, a fifth more of it would be held.
        const float count = tooLong ? std::max(steps, kPartSteps / std::max(to - from, 1 / length)) : steps;
        const float step = length / count;
        return std::pair{static_cast<int>(std::floor(from * count) * step),
                         static_cast<int>(std::min(std::ceil(to * count) * step, length))};
    };
    const Rect shown = picture.part;
    auto [left, right] = outToSteps(shown.min.x, shown.max.x, whole.x);
    auto [top, bottom] = outToSteps(1 - shown.max.y, 1 - shown.min.y, whole.y);
    const PixelRect part{left, top, right, bottom};
    if (part.Empty() || std::max(part.Width(), part.Height()) > kLongestSide) return false;
    if (!tooLong && part.Width() * part.Height() > kMostShareForAPart * whole.x * whole.y) return false;

    command.bitmap = Exactly(entry, *command.sprite, size, part);
    if (!command.bitmap) {
        // Until the part is ready, the whole picture at another size stands in for it, if there is one.
        if ((command.bitmap = NearEnough(entry, size))) picture.snapped = false;
        return true;
    }
    // The command now covers the part alone, placed where that part of the whole would lie.
    const Vec2 partSize{part.Width(), part.Height()};
    const Vec2 unitsPerPixel{1 / command.toPixels.xAxis.x, -1 / command.toPixels.yAxis.y};
    const Vec2 offset = Vec2{left, top} + partSize / 2 - whole / 2;
    const Vec2 middle = command.rect.Center() + Vec2{offset.x, -offset.y} * unitsPerPixel;
    const Vec2 half = partSize * unitsPerPixel / 2;
    command.rect = {middle - half, middle + half};
    // Fractions of the part, from its foot as those of the whole are.
    const Vec2 foot{static_cast<float>(left), whole.y - static_cast<float>(bottom)};
    auto within = [&](Vec2 fraction) { return (fraction * whole - foot) * Vec2{1 / partSize.x, 1 / partSize.y}; };
    picture.part = {within(shown.min), within(shown.max)};
    return true;
}

std::shared_ptr<const Bitmap> SpriteCache::Exactly(Entry& entry, const Sprite& sprite, Vec2 size) {
    size = WholeSize(size);
    return Exactly(entry, sprite, size, {0, 0, RoundToInt(size.x), RoundToInt(size.y)});
}

std::shared_ptr<const Bitmap> SpriteCache::Exactly(Entry& entry, const Sprite& sprite, Vec2 size,
                                                   const PixelRect& part) {
    size = WholeSize(size, kLongestWholeForAPart);
    auto found = std::ranges::find_if(entry.rasters,
                                      [&](const Raster& raster) { return raster.size == size && raster.part == part; });
    if (found != entry.rasters.end()) {
        found->lastUsed = frame;
        return found->bitmap;
    }
    if (!waiting && sprite.RasterisesOn() == Sprite::Threads::Any) return Later(entry, size, part);
    // A picture that fails is kept as a clear one, so that it is reported once.
    const int width = RoundToInt(size.x);
    const int height = RoundToInt(size.y);
    const bool isWhole = part == PixelRect{0, 0, width, height};
    auto bitmap = std::make_shared<Bitmap>();
    Guarded([&] { *bitmap = isWhole ? sprite.Rasterise(width, height) : sprite.Rasterise(width, height, part); });
    if (bitmap->width != part.Width() || bitmap->height != part.Height()) {
        *bitmap = bitmap->Resized(part.Width(), part.Height());
    }
    return entry.rasters.emplace_back(Raster{bitmap, size, part, frame}).bitmap;
}

std::shared_ptr<const Bitmap> SpriteCache::Later(Entry& entry, Vec2 size, const PixelRect& part) {
    auto found =
        std::ranges::find_if(entry.jobs, [&](const auto& job) { return job->size == size && job->part == part; });
    if (found == entry.jobs.end()) {
        auto job = std::make_shared<Job>();
        job->sprite = entry.sprite;
        job->size = size;
        job->part = part;
        if (!rasterisers) rasterisers = std::make_unique<Rasterisers>();
        rasterisers->Add(job);
        entry.jobs.push_back(std::move(job));
        return nullptr;
    }
    if (!(*found)->done) return nullptr;
    const std::shared_ptr<Job> job = *found;
    entry.jobs.erase(found);
    return Take(entry, *job);
}

std::shared_ptr<const Bitmap> SpriteCache::Take(Entry& entry, Job& job) {
    // As when it is rasterised here: a picture that fails is kept as a clear one, so that it is reported once.
    if (job.failure) Guarded([&] { std::rethrow_exception(job.failure); });
    auto bitmap = std::make_shared<Bitmap>(std::move(job.bitmap));
    if (bitmap->width != job.part.Width() || bitmap->height != job.part.Height()) {
        *bitmap = bitmap->Resized(job.part.Width(), job.part.Height());
    }
    return entry.rasters.emplace_back(Raster{bitmap, job.size, job.part, frame}).bitmap;
}

std::shared_ptr<const Bitmap> SpriteCache::NearEnough(Entry& entry, Vec2 size) {
    size = WholeSize(size);
    // One side is enough to be too large by: a card that flips is squeezed along the other.
    auto serves = [&](const Raster& raster) {
        if (raster.part != raster.bitmap->Bounds()) return false;
        float ratio = std::min(raster.bitmap->width / size.x, raster.bitmap->height / size.y);
        return ratio >= kSmallestLoan && ratio <= kLargestLoan;
    };
    if (auto found = std::ranges::find_if(entry.rasters, serves); found != entry.rasters.end()) {
        found->lastUsed = frame;
        return found->bitmap;
    }
    return nullptr;
}

std::shared_ptr<const Bitmap> SpriteCache::Roughly(Entry& entry, const Sprite& sprite, Vec2 size) {
    if (auto near = NearEnough(entry, size)) return near;
    size = WholeSize(size);
    return Exactly(entry, sprite, size.x * size.y < kLargePixelCount ? size * kHeadroom : size);
}

void SpriteCache::EndFrame(bool keepSpares) {
    std::vector<Raster*> spare;
    for (auto& [id, entry] : entries) {
        // Nothing can ask for a sprite without a name that only this cache holds, such as the text of a clock that
        // has ticked on, so its bitmaps would only crowd out those of pictures that may come back.
        if (entry.sprite.use_count() == 1 && entry.sprite->Name().empty()) entry.rasters.clear();
        if (!entry.changing) entry.sprite->LetGoOfDecoded();
        entry.changing = false;
        entry.lastSizes.swap(entry.sizes);
        entry.sizes.clear();
        // What is ready but was not asked for again waits among the spares.
        std::erase_if(entry.jobs, [&](const std::shared_ptr<Job>& job) {
            if (!job->done) return false;
            const bool made = std::ranges::any_of(entry.rasters, [&](const Raster& raster) {
                return raster.size == job->size && raster.part == job->part;
            });
            if (!made) {
                Take(entry, *job);
                entry.rasters.back().lastUsed = frame - 1;
            }
            return true;
        });
        for (Raster& raster : entry.rasters) {
            if (raster.lastUsed != frame) spare.push_back(&raster);
        }
    }
    std::ranges::sort(spare, std::greater{}, &Raster::lastUsed);
    const std::size_t spareBytes = keepSpares ? kSpareBytes : 0;
    std::size_t bytes = 0;
    for (Raster* raster : spare) {
        bytes += raster->bitmap->Bytes();
        if (bytes > spareBytes) raster->bitmap = nullptr;
    }
    for (auto& [id, entry] : entries) std::erase_if(entry.rasters, [](const Raster& raster) { return !raster.bitmap; });
    std::erase_if(entries, [](const auto& item) { return item.second.rasters.empty() && item.second.jobs.empty(); });
    ++frame;
}

}  // namespace pemmle
