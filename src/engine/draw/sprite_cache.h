// Sprites as bitmaps of the sizes at which they are shown.
#pragma once

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/draw_list.h"

namespace pemmle {

/// A sprite at rest gets a bitmap of exactly its size. One whose size is changing borrows a bitmap that is near enough,
/// so that a scale tween does not rasterise in every frame; it turns sharp in the frame after it stops. A sprite that
/// is not changing size then needs no decoded pixels to make others from. Of a large picture cut down to a strip, such
/// as a landscape behind a card, only what is shown is rasterised. A turned picture is held as its pixels, even where a
/// large one would otherwise be packed.
///
/// A window's frame need not wait for its drawings: those are then rasterised on threads of their own, and a command
/// whose bitmap is not ready borrows another size of the same picture, near enough, or has none until the frame in
/// which it is ready, which the finished work wakes.
class SpriteCache {
public:
    SpriteCache();
    ~SpriteCache();

    /// Gives each of a frame's commands that has a sprite its bitmap, and lets go of those long unused, or of all that
    /// the frame does not draw without `keepSpares`. Without `wait`, a drawing is rasterised on another thread, and
    /// its command may be left without a bitmap: answers whether every command has one.
    bool Resolve(std::vector<DrawCommand>& commands, bool keepSpares = true, bool wait = true);
    /// Whether pictures are being rasterised on other threads.
    bool Rasterising() const;
    /// Lets go at once of the bitmaps of every sprite that the commands do not draw, as when the scene changes: those
    /// of the scene before would otherwise stay as spares while the new scene's pictures are rasterised beside them.
    void KeepOnly(const std::vector<DrawCommand>& commands);

private:
    class Rasterisers;
    struct Job;
    struct Raster {
        std::shared_ptr<const Bitmap> bitmap;
        /// The pixels of the whole sprite at `size` that the bitmap holds.
        Vec2 size;
        PixelRect part;
        int lastUsed = 0;
    };
    struct Entry {
        /// Held as long as one of its bitmaps is kept. The catalogue hands out the same sprite while anyone holds it,
        /// so a screen that comes back finds its pictures ready rather than rasterising them again.
        Asset<Sprite> sprite;
        std::vector<Raster> rasters;
        /// The sizes asked for, in pixels, in this frame and the last.
        std::vector<Vec2> sizes;
        std::vector<Vec2> lastSizes;
        /// Whether a bitmap of another size was borrowed in this frame, so that it may yet be rasterised again soon.
        bool changing = false;
        /// Bitmaps on their way from other threads.
        std::vector<std::shared_ptr<Job>> jobs;
    };

    void Resolve(DrawCommand& command);
    std::shared_ptr<const Bitmap> Exactly(Entry& entry, const Sprite& sprite, Vec2 size);
    std::shared_ptr<const Bitmap> Exactly(Entry& entry, const Sprite& sprite, Vec2 size, const PixelRect& part);
    /// Gives a large picture at rest, of which the command shows only a little, a bitmap of that part alone.
    bool ResolvePart(DrawCommand& command, SpriteCommand& picture, Entry& entry, Vec2 size);
    std::shared_ptr<const Bitmap> Roughly(Entry& entry, const Sprite& sprite, Vec2 size);
    /// Gives a turned picture its bitmap's pixels in place of the packed rows: it crosses a row every pixel or two,
    /// and packed it would take two or three times as long to draw, in every frame in which it turns.
    void Unpack(Entry& entry, DrawCommand& command);
    /// Of the bitmaps already made of the whole picture, one near enough in size to stand in for it.
    std::shared_ptr<const Bitmap> NearEnough(Entry& entry, Vec2 size);
    /// The bitmap once another thread has made it; null until then.
    std::shared_ptr<const Bitmap> Later(Entry& entry, Vec2 size, const PixelRect& part);
    /// Keeps a finished job's bitmap among those of its entry.
    std::shared_ptr<const Bitmap> Take(Entry& entry, Job& job);
    static void Forget(Entry& entry);
    void EndFrame(bool keepSpares);

    std::unordered_map<std::uint64_t, Entry> entries;
    int frame = 0;
    bool waiting = true;
    std::unique_ptr<Rasterisers> rasterisers;
};

}  // namespace pemmle
