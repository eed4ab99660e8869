#include "engine/draw/sprite_cache.h"

#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace pemmle {
namespace {

/// For bitmaps that are not on screen, such as those of the screen before, as many pixels as this many windows hold;
/// those that are on screen are always kept.
constexpr float kSpareWindows = 2;
constexpr std::size_t kLeastSpareBytes = 1 << 20;
constexpr float kLongestSide = 4096;
/// Sizes that differ by less than this are rounding errors, not movement.
constexpr float kSameSize = 0.004f;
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

Vec2 WholeSize(Vec2 size) {
    auto whole = [](float side) { return std::clamp(std::floor(side + 0.51f), 1.0f, kLongestSide); };
    return {whole(size.x), whole(size.y)};
}

}  // namespace

void SpriteCache::Resolve(std::vector<DrawCommand>& commands, bool keepSpares) {
    for (DrawCommand& command : commands) {
        if (command.sprite) Resolve(command);
    }
    EndFrame(keepSpares);
}

void SpriteCache::KeepOnly(const std::vector<DrawCommand>& commands) {
    std::unordered_set<std::uint64_t> drawn;
    for (const DrawCommand& command : commands) {
        if (command.sprite) drawn.insert(command.sprite->Id());
    }
    std::erase_if(entries, [&](const auto& item) { return !drawn.contains(item.first); });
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
    auto isSame = [&](Vec2 other) { return Distance(size, other) < kSameSize; };
    bool atRest = entry.lastSizes.empty() || std::ranges::any_of(entry.lastSizes, isSame);
    if (std::ranges::none_of(entry.sizes, isSame)) entry.sizes.push_back(size);

    entry.changing = entry.changing || !atRest;
    bool upright = xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y < 0;
    picture->snapped = atRest && upright && std::max(size.x, size.y) <= kLongestSide;
    if (picture->snapped && ResolvePart(command, *picture, entry, size)) return;
    command.bitmap = atRest ? Exactly(entry, sprite, size) : Roughly(entry, sprite, size);
}

bool SpriteCache::ResolvePart(DrawCommand& command, SpriteCommand& picture, Entry& entry, Vec2 size) {
    const Vec2 whole = WholeSize(size);
    if (whole.x * whole.y < kLeastPixelsForAPart) return false;
    // In the whole bitmap's pixels, rows counted from the top.
    auto outToSteps = [](float from, float to, float length) {
        const float step = length / kPartSteps;
        return std::pair{static_cast<int>(std::floor(Clamp01(from) * kPartSteps) * step),
                         static_cast<int>(std::min(std::ceil(Clamp01(to) * kPartSteps) * step, length))};
    };
    const Rect shown = picture.part;
    auto [left, right] = outToSteps(shown.min.x, shown.max.x, whole.x);
    auto [top, bottom] = outToSteps(1 - shown.max.y, 1 - shown.min.y, whole.y);
    const PixelRect part{left, top, right, bottom};
    if (part.Empty() || part.Width() * part.Height() > kMostShareForAPart * whole.x * whole.y) return false;

    command.bitmap = Exactly(entry, *command.sprite, size, part);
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
    size = WholeSize(size);
    auto found = std::ranges::find_if(entry.rasters,
                                      [&](const Raster& raster) { return raster.size == size && raster.part == part; });
    if (found != entry.rasters.end()) {
        found->lastUsed = frame;
        return found->bitmap;
    }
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

std::shared_ptr<const Bitmap> SpriteCache::Roughly(Entry& entry, const Sprite& sprite, Vec2 size) {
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
        for (Raster& raster : entry.rasters) {
            if (raster.lastUsed != frame) spare.push_back(&raster);
        }
    }
    std::ranges::sort(spare, std::greater{}, &Raster::lastUsed);
    const Vec2 window = Screen::Size();
    const auto spareBytes =
        keepSpares
            ? std::max(kLeastSpareBytes, static_cast<std::size_t>(kSpareWindows * window.x * window.y * sizeof(Pixel)))
            : 0;
    std::size_t bytes = 0;
    for (Raster* raster : spare) {
        bytes += raster->bitmap->Bytes();
        if (bytes > spareBytes) raster->bitmap = nullptr;
    }
    for (auto& [id, entry] : entries) std::erase_if(entry.rasters, [](const Raster& raster) { return !raster.bitmap; });
    std::erase_if(entries, [](const auto& item) { return item.second.rasters.empty(); });
    ++frame;
}

}  // namespace pemmle
