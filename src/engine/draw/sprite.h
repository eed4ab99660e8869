// Pictures. A drawing (SVG) is rasterised at the size at which it is shown; a photograph is scaled to it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace pemmle {

struct Bitmap;
struct PixelRect;

class Sprite {
public:
    using Rasteriser = std::function<Bitmap(int width, int height)>;
    /// Only `part` of what the sprite would be at that size.
    using PartRasteriser = std::function<Bitmap(int width, int height, const PixelRect& part)>;

    static constexpr std::array kExtensions{".svg", ".png", ".jpg", ".jpeg"};
    static Asset<Sprite> Load(const AssetFile& file);
    /// "emoji:💡" is that picture of the emoji font, in a square.
    static Asset<Sprite> Generate(std::string_view address);

    /// Decodes a PNG or JPEG from anywhere. Null when the bytes are neither, are damaged or are too large a picture.
    static Asset<Sprite> FromBytes(std::string_view bytes, std::string name = {});
    /// An empty picture by that name, in the place of one that is missing or bad.
    static Asset<Sprite> StandIn(std::string_view address);
    /// Four bytes a pixel (red, green, blue, alpha), top row first.
    static Asset<Sprite> FromPixels(int width, int height, std::span<const std::uint8_t> rgba);

    /// `source` at another size, with its borders kept as they are and its middle stretched.
    static Asset<Sprite> Sliced(Asset<Sprite> source, Insets borders, Vec2 size);

    /// Pixels that are kept smaller than they are drawn, as a file's bytes or in a font: the decoder gives them again.
    using Decoder = std::function<Bitmap()>;

    /// Where `Rasterise` may run: on the main thread alone, as anything that reads a font must, or on any thread,
    /// beside whatever else the game does.
    enum class Threads { Main, Any };

    Sprite(std::string name, Vec2 size, Rasteriser rasteriser, PartRasteriser partRasteriser = nullptr,
           Threads threads = Threads::Main);
    /// A picture that the decoder gives the pixels of, which it holds only while it is being drawn at sizes that it was
    /// not drawn at before. The pixels may come with it, decoded already.
    Sprite(std::string name, Vec2 size, Decoder decoder, std::optional<Bitmap> decoded,
           Threads threads = Threads::Main);
    ~Sprite();

    const std::string& Name() const { return name; }
    /// The natural size, in canvas units.
    Vec2 Size() const { return size; }

    /// For the renderer. No two sprites ever have the same id.
    std::uint64_t Id() const { return id; }
    Threads RasterisesOn() const { return threads; }
    /// Whether a part is rasterised without the rest.
    bool RasterisesParts() const { return partRasteriser != nullptr; }
    Bitmap Rasterise(int width, int height) const;
    /// The pixels of `part` of the sprite at that size, without making the rest where it can.
    Bitmap Rasterise(int width, int height, const PixelRect& part) const;
    /// For the renderer, once it holds a bitmap of each size that the sprite is drawn at: lets go of decoded pixels,
    /// which the next size decodes again.
    void LetGoOfDecoded() const;

    /// All that sprites hold decoded now, in bytes.
    static std::size_t DecodedBytes();

private:
    struct Decoded;

    std::string name;
    Vec2 size;
    Rasteriser rasteriser;
    PartRasteriser partRasteriser;
    std::unique_ptr<Decoded> decoded;
    std::uint64_t id;
    Threads threads;
};

/// Sprites by name. The catalogue is flat, so an atlas is only a prefix: the sprite "coin" of the atlas "Shop" is the
/// picture "Shop_coin" when there is one, and otherwise "coin".
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string_view address);

    /// Null when there is no such picture.
    Asset<Sprite> GetSprite(std::string_view name) const;

private:
    std::string prefix;
};

}  // namespace pemmle
