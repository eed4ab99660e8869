#include "engine/draw/sprite_cache.h"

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

Vec2 WholeSize(Vec2 size) {
    auto whole = [](float side) { return std::clamp(std::floor(side + 0.51f), 1.0f, kLongestSide); };
    return {whole(size.x), whole(size.y)};
}

Vec2 SizeOf(const Bitmap& bitmap) {
    return {bitmap.width, bitmap.height};
}

}  // namespace

void SpriteCache::Resolve(std::vector<DrawCommand>& commands) {
    for (DrawCommand& command : commands) {
        if (command.sprite) Resolve(command);
    }
    EndFrame();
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

    command.bitmap = atRest ? Exactly(entry, sprite, size) : Roughly(entry, sprite, size);
    entry.changing = entry.changing || !atRest;
    bool upright = xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y < 0;
    picture->snapped = atRest && upright && std::max(size.x, size.y) <= kLongestSide;
}

std::shared_ptr<const Bitmap> SpriteCache::Exactly(Entry& entry, const Sprite& sprite, Vec2 size) {
    size = WholeSize(size);
    auto found = std::ranges::find(entry.rasters, size, [](const Raster& raster) { return SizeOf(*raster.bitmap); });
    if (found != entry.rasters.end()) {
        found->lastUsed = frame;
        return found->bitmap;
    }
    // A picture that fails is kept as a clear one, so that it is reported once.
    auto bitmap = std::make_shared<Bitmap>();
    Guarded([&] { *bitmap = sprite.Rasterise(RoundToInt(size.x), RoundToInt(size.y)); });
    if (SizeOf(*bitmap) != size) *bitmap = bitmap->Resized(RoundToInt(size.x), RoundToInt(size.y));
    return entry.rasters.emplace_back(Raster{bitmap, frame}).bitmap;
}

std::shared_ptr<const Bitmap> SpriteCache::Roughly(Entry& entry, const Sprite& sprite, Vec2 size) {
    size = WholeSize(size);
    // One side is enough to be too large by: a card that flips is squeezed along the other.
    auto serves = [&](const Raster& raster) {
        float ratio = std::min(raster.bitmap->width / size.x, raster.bitmap->height / size.y);
        return ratio >= kSmallestLoan && ratio <= kLargestLoan;
    };
    if (auto found = std::ranges::find_if(entry.rasters, serves); found != entry.rasters.end()) {
        found->lastUsed = frame;
        return found->bitmap;
    }
    return Exactly(entry, sprite, size.x * size.y < kLargePixelCount ? size * kHeadroom : size);
}

void SpriteCache::EndFrame() {
    std::vector<Raster*> spare;
    for (auto& [id, entry] : entries) {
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
        std::max(kLeastSpareBytes, static_cast<std::size_t>(kSpareWindows * window.x * window.y * sizeof(Pixel)));
    std::size_t bytes = 0;
    for (Raster* raster : spare) {
        bytes += raster->bitmap->pixels.size() * sizeof(Pixel);
        if (bytes > spareBytes) raster->bitmap = nullptr;
    }
    for (auto& [id, entry] : entries) std::erase_if(entry.rasters, [](const Raster& raster) { return !raster.bitmap; });
    std::erase_if(entries, [](const auto& item) { return item.second.rasters.empty(); });
    ++frame;
}

}  // namespace pemmle
