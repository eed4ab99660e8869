#include "engine/draw/sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>
#include <future>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>
#include <thread>

#include "engine/core/strings.h"
#include "engine/draw/fonts.h"
#include "engine/draw/surface.h"

namespace pemmle {
namespace {

constexpr std::string_view kEmojiScheme = "emoji:";
constexpr std::uint64_t kMostPixels = 4096 * 4096;

std::atomic<std::size_t> decodedBytes = 0;

std::size_t BytesOf(const Bitmap& bitmap) {
    return bitmap.pixels.size() * sizeof(Pixel);
}

Surface Decode(std::string_view bytes, SDL_Surface* (*decoder)(SDL_RWops*)) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Surface surface(decoder(stream));
    SDL_RWclose(stream);
    return surface;
}

/// For pixels that are all there is of a picture.
Asset<Sprite> FromBitmap(std::string name, Bitmap bitmap) {
    Vec2 size{bitmap.width, bitmap.height};
    return std::make_shared<Sprite>(
        std::move(name), size,
        [bitmap = std::move(bitmap)](int width, int height) { return bitmap.Resized(width, height); }, nullptr,
        Sprite::Threads::Any);
}

/// Bytes that are not there read as zero.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (char byte : bytes.substr(std::min(at, bytes.size()), count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// What a file's header claims is checked before decoding, because a few bytes can ask for gigabytes.
std::uint64_t PngPixelCount(std::string_view bytes) {
    return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
}

std::uint64_t JpegPixelCount(std::string_view bytes) {
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        std::uint64_t marker = BigEndian(bytes, at + 1, 1);
        bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
    }
    return 0;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

/// The part of a drawing's own space that is shown.
struct ViewBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

ViewBox ViewBoxOf(pugi::xml_node svg, Vec2 size) {
    std::vector<std::string> words = SplitWords(ReplaceAll(svg.attribute("viewBox").value(), ",", " "));
    if (words.size() != 4) return {0, 0, size.x, size.y};
    auto number = [&](std::size_t index) { return ParseNumber<float>(words[index]).value_or(0); };
    return {number(0), number(1), number(2), number(3)};
}

Vec2 NaturalSize(pugi::xml_node svg) {
    Vec2 size{svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    if (size.x > 0 && size.y > 0) return size;
    const ViewBox view = ViewBoxOf(svg, size);
    return {view.width, view.height};
}

/// The drawing as a file that the reader shows at that size. The reader's own scaling keeps proportions and rounds
/// up, so the drawing itself is told what size to be.
std::string SvgText(const pugi::xml_document& document, pugi::xml_node svg, const ViewBox& view, int width,
                    int height) {
    SetAttribute(svg, "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    SetAttribute(svg, "width", std::to_string(width));
    SetAttribute(svg, "height", std::to_string(height));
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

/// A large drawing, such as a landscape behind a whole screen, is rasterised in bands on threads of their own, so
/// that a screen which brings one does not stall its first frame.
constexpr int kPixelsPerBand = 60'000;
constexpr int kMostBands = 8;
/// A very large one, as in a wide window, is cut into more bands than there are threads, which take one after another,
/// so that the reader's surfaces hold only a few bands' pixels at a time beside the picture's own.
constexpr int kPixelsForManyBands = 2'000'000;
constexpr int kPixelsPerSmallBand = 64'000;
/// A drawing this large comes back packed, each band as soon as it is read, so that all of its pixels are never held
/// at once: a landscape is mostly runs of one colour, and packed takes a few percent of its pixels' room.
constexpr int kLeastPixelsToPack = 1 << 18;

Bitmap RasteriseSvg(const pugi::xml_document& document, pugi::xml_node svg, const ViewBox& view, int width,
                    int height) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::min({kMostBands, cores, height});
    const int pixels = width * height;
    const int bands = pixels < kPixelsForManyBands ? std::clamp(pixels / kPixelsPerBand, 1, threads)
                                                   : std::clamp(pixels / kPixelsPerSmallBand, 1, height);
    const bool pack = pixels >= kLeastPixelsToPack;
    if (bands == 1) {
        // With a single thread to read it on, as on a machine of one core.
        Bitmap read = ToBitmap(Decode(SvgText(document, svg, view, width, height), IMG_LoadSVG_RW));
        return pack ? read.Packed() : read;
    }

    // SDL shares one description of each pixel layout among its surfaces, and makes and frees it as they come and go.
    // Holding those that reading and converting use keeps the threads to sharing them.
    std::array formats{SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888), SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)};
    // Each band lands in the picture's own rows, or is packed, as soon as it is read, so that what a band holds
    // besides is only the reader's surface, and only while its thread runs.
    Bitmap whole = pack ? Bitmap() : Bitmap(width, height);
    std::vector<Bitmap> packedBands(pack ? bands : 0);
    auto rowOf = [&](int band) { return height * band / bands; };
    std::vector<std::string> texts;
    for (int band = 0; band < bands; ++band) {
        const float top = static_cast<float>(rowOf(band)) / height;
        const float bottom = static_cast<float>(rowOf(band + 1)) / height;
        ViewBox part{view.x, view.y + view.height * top, view.width, view.height * (bottom - top)};
        texts.push_back(SvgText(document, svg, part, width, rowOf(band + 1) - rowOf(band)));
    }
    std::atomic<int> next = 0;
    std::vector<std::future<void>> parts;
    for (int thread = 0; thread < std::min(threads, bands); ++thread) {
        parts.push_back(std::async(std::launch::async, [&] {
            for (int band; (band = next++) < bands;) {
                const int rows = rowOf(band + 1) - rowOf(band);
                const Surface surface = Decode(std::exchange(texts[band], {}), IMG_LoadSVG_RW);
                if (!surface) throw std::runtime_error(SDL_GetError());
                if (pack) {
                    Bitmap read = ToBitmap(surface);
                    if (read.width != width || read.height != rows) read = read.Resized(width, rows);
                    packedBands[band] = read.Packed();
                } else if (surface->w == whole.width && surface->h == rows) {
                    CopyInto(surface, whole, rowOf(band));
                } else {
                    whole.Paste(ToBitmap(surface).Resized(whole.width, rows), 0, rowOf(band));
                }
            }
        }));
    }
    std::exception_ptr failure;
    for (std::future<void>& band : parts) {
        try {
            band.get();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    for (SDL_PixelFormat* format : formats) SDL_FreeFormat(format);
    if (failure) std::rethrow_exception(failure);
    return pack ? Bitmap::Stacked(packedBands) : whole;
}

/// A drawing as its reader needs it, read from its file again for each size at which it is drawn: a parsed document
/// takes a few times the room of its text, and only rasterising reads it.
struct SvgDrawing {
    pugi::xml_document document;
    pugi::xml_node svg;
    Vec2 size;
    ViewBox view;

    explicit SvgDrawing(const AssetFile& file) {
        pugi::xml_parse_result parsed = document.load_string(file.Read().c_str());
        if (!parsed) throw AssetError(fmt::format("{}: {}", file.path.string(), parsed.description()));
        svg = document.child("svg");
        size = NaturalSize(svg);
        if (size.x <= 0 || size.y <= 0)
            throw AssetError(fmt::format("{}: the drawing has no size", file.path.string()));
        view = ViewBoxOf(svg, size);
        SetAttribute(svg, "preserveAspectRatio", "none");
    }
};

Asset<Sprite> FromSvg(const AssetFile& file) {
    const Vec2 size = SvgDrawing(file).size;
    auto whole = [file](int width, int height) {
        const SvgDrawing drawing(file);
        return RasteriseSvg(drawing.document, drawing.svg, drawing.view, width, height);
    };
    auto part = [file](int width, int height, const PixelRect& part) {
        const SvgDrawing drawing(file);
        const ViewBox& view = drawing.view;
        const float columns = view.width / static_cast<float>(width);
        const float rows = view.height / static_cast<float>(height);
        ViewBox shown{view.x + columns * part.left, view.y + rows * part.top, columns * part.Width(),
                      rows * part.Height()};
        return RasteriseSvg(drawing.document, drawing.svg, shown, part.Width(), part.Height());
    };
    return std::make_shared<Sprite>(file.name, size, whole, part, Sprite::Threads::Any);
}

/// Where a length is cut into its two borders and its middle.
std::array<int, 4> Cuts(int length, float first, float last) {
    int begin = std::clamp(RoundToInt(first), 0, length);
    return {0, begin, std::clamp(length - RoundToInt(last), begin, length), length};
}

Bitmap Slice(const Sprite& source, const Insets& borders, float scale, Bitmap result) {
    Vec2 size = source.Size() * scale;
    Bitmap whole = source.Rasterise(std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1));
    auto columnsOf = [&](const Bitmap& of) { return Cuts(of.width, borders.left * scale, borders.right * scale); };
    auto rowsOf = [&](const Bitmap& of) { return Cuts(of.height, borders.top * scale, borders.bottom * scale); };
    auto cell = [&](const Bitmap& of, int column, int row) {
        return PixelRect{columnsOf(of)[column], rowsOf(of)[row], columnsOf(of)[column + 1], rowsOf(of)[row + 1]};
    };
    for (int i = 0; i < 9; ++i) {
        PixelRect from = cell(whole, i % 3, i / 3);
        PixelRect to = cell(result, i % 3, i / 3);
        if (!to.Empty()) result.Paste(whole.Cropped(from).Resized(to.Width(), to.Height()), to.left, to.top);
    }
    return result;
}

}  // namespace

/// Pixels decoded, while they are needed, and the way to decode them again.
struct Sprite::Decoded {
    explicit Decoded(Decoder decoder) : decoder(std::move(decoder)) {}
    ~Decoded() { Keep({}); }

    void Keep(std::optional<Bitmap> bitmap) {
        if (pixels) decodedBytes -= BytesOf(*pixels);
        pixels = std::move(bitmap);
        if (pixels) decodedBytes += BytesOf(*pixels);
    }

    const Decoder decoder;
    std::mutex mutex;
    std::optional<Bitmap> pixels;
};

Sprite::Sprite(std::string name, Vec2 size, Rasteriser rasteriser, PartRasteriser partRasteriser, Threads threads)
    : name(std::move(name)),
      size(size),
      rasteriser(std::move(rasteriser)),
      partRasteriser(std::move(partRasteriser)),
      threads(threads) {
    static std::atomic<std::uint64_t> lastId = 0;
    id = ++lastId;
}

Sprite::Sprite(std::string name, Vec2 size, Decoder decoder, std::optional<Bitmap> decoded, Threads threads)
    : Sprite(std::move(name), size, nullptr, nullptr, threads) {
    this->decoded = std::make_unique<Decoded>(std::move(decoder));
    this->decoded->Keep(std::move(decoded));
}

Sprite::~Sprite() = default;

Bitmap Sprite::Rasterise(int width, int height) const {
    if (!decoded) return rasteriser(width, height);
    std::lock_guard lock(decoded->mutex);
    if (!decoded->pixels) decoded->Keep(decoded->decoder());
    return decoded->pixels->Resized(width, height);
}

Bitmap Sprite::Rasterise(int width, int height, const PixelRect& part) const {
    if (partRasteriser) return partRasteriser(width, height, part);
    return Rasterise(width, height).Cropped(part);
}

void Sprite::LetGoOfDecoded() const {
    if (!decoded) return;
    std::lock_guard lock(decoded->mutex);
    decoded->Keep(std::nullopt);
}

std::size_t Sprite::DecodedBytes() {
    return decodedBytes;
}

Asset<Sprite> Sprite::Load(const AssetFile& file) {
    if (EqualsIgnoringCase(file.path.extension().string(), ".svg")) return FromSvg(file);
    Asset<Sprite> sprite = FromBytes(file.Read(), file.name);
    if (!sprite) throw AssetError(fmt::format("{}: not a picture that can be read", file.path.string()));
    return sprite;
}

Asset<Sprite> Sprite::Generate(std::string_view address) {
    std::optional<int> side;
    std::u32string characters;
    if (address.starts_with(kEmojiScheme)) {
        characters = DecodeUtf8(address.substr(kEmojiScheme.size()));
        side = Fonts::EmojiSide(characters);
    }
    if (!side) throw AssetError(fmt::format("there is no picture \"{}\"", address));
    // The font holds its pictures in far less room than their pixels take, so they are decoded only to be drawn.
    return std::make_shared<Sprite>(
        std::string(address), Vec2{*side, *side}, [characters] { return Fonts::Emoji(characters).value_or(Bitmap()); },
        std::nullopt);
}

Asset<Sprite> Sprite::FromBytes(std::string_view bytes, std::string name) {
    bool png = bytes.starts_with("\x89PNG");
    bool jpeg = bytes.starts_with("\xFF\xD8");
    std::uint64_t pixels = png ? PngPixelCount(bytes) : jpeg ? JpegPixelCount(bytes) : 0;
    if (pixels == 0 || pixels > kMostPixels) return nullptr;
    auto* decoder = png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    Surface surface = Decode(bytes, decoder);
    if (!surface) return nullptr;
    Bitmap decoded = ToBitmap(surface);
    Vec2 size{decoded.width, decoded.height};
    auto again = [bytes = std::string(bytes), decoder] {
        Surface surface = Decode(bytes, decoder);
        return surface ? ToBitmap(surface) : Bitmap();
    };
    return std::make_shared<Sprite>(std::move(name), size, std::move(again), std::move(decoded), Threads::Any);
}

Asset<Sprite> Sprite::StandIn(std::string_view address) {
    return FromBitmap(std::string(address), Bitmap(1, 1));  // one clear pixel
}

Asset<Sprite> Sprite::FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || std::ssize(rgba) != std::int64_t{4} * width * height) {
        throw std::invalid_argument("the pixels do not make a picture of that size");
    }
    auto* pixels = const_cast<std::uint8_t*>(rgba.data());  // only read
    Surface view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
    return FromBitmap({}, ToBitmap(view));
}

Asset<Sprite> Sprite::Sliced(Asset<Sprite> source, Insets borders, Vec2 size) {
    // Borders that would meet are made smaller, all alike.
    float shrink =
        1 / std::max({1.0f, (borders.left + borders.right) / size.x, (borders.top + borders.bottom) / size.y});
    const Threads threads = source->RasterisesOn();
    return std::make_shared<Sprite>(
        source->Name(), size,
        [=](int width, int height) {
            Bitmap sliced =
                Slice(*source, borders, shrink * std::min(width / size.x, height / size.y), {width, height});
            source->LetGoOfDecoded();  // this size is kept as a bitmap of its own
            return sliced;
        },
        nullptr, threads);
}

SpriteAtlas::SpriteAtlas(std::string_view address) : prefix(std::filesystem::path(address).stem().string() + "_") {}

Asset<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    std::string own = prefix + std::string(name);
    return Assets::TryLoad<Sprite>(Assets::Exists<Sprite>(own) ? own : name);
}

}  // namespace pemmle
