#include "engine/draw/fonts.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace pemmle::Fonts {
namespace {

constexpr const char* kTextFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// Even the boldest cut of the typeface is a little thin on tiles and buttons, so its strokes are thickened by this.
constexpr float kExtraWeight = 0.022f;

constexpr float kThinnestBand = 0.4f;  ///< of an outline, in pixels

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kAsEmoji = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
/// FreeType counts in 64ths of a pixel and scales in 65536ths.
constexpr float kSubpixels = 64;
constexpr float kFixedOne = 65536;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

FT_Library Library() {
    static Owned<FT_LibraryRec_, FT_Done_FreeType> library([] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened)) throw std::runtime_error("cannot start the font library");
        return opened;
    }());
    return library.get();
}

/// A font file read only where FreeType asks, into FreeType's own buffers. FreeType would otherwise map the whole file,
/// and every glyph that it reads then leaves the pages around it resident: over a megabyte of the emoji font's ten.
class FontFile {
public:
    explicit FontFile(const char* path) : stream(std::make_unique<FT_StreamRec>()) {
        int descriptor = open(path, O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0) {
            if (descriptor >= 0) close(descriptor);
            throw std::runtime_error(fmt::format("cannot open {}: {}", path, std::strerror(errno)));
        }
        stream->size = static_cast<unsigned long>(status.st_size);
        stream->descriptor.value = descriptor;
        stream->read = Read;
        stream->close = Close;
    }

    /// FreeType closes it along with the face, or when it fails to open one from it.
    FT_Stream Stream() const { return stream.get(); }

private:
    /// A read of no bytes is a seek, which succeeds with 0.
    static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (count == 0) return offset > stream->size ? 1 : 0;
        unsigned long done = 0;
        while (done < count) {
            ssize_t got = pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                                static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<unsigned long>(got);
        }
        return done;
    }

    static void Close(FT_Stream stream) {
        if (stream->descriptor.value >= 0) close(static_cast<int>(stream->descriptor.value));
        stream->descriptor.value = -1;
    }

    std::unique_ptr<FT_StreamRec> stream;  ///< where FreeType finds it, so it stays put
};

/// Gives HarfBuzz the tables that it asks for, read through the face. The whole file (tag 0) it does not get.
hb_blob_t* TableOf(hb_face_t* /*shaper*/, hb_tag_t tag, void* face) {
    FT_ULong length = 0;
    auto* of = static_cast<FT_Face>(face);
    if (tag == HB_TAG_NONE || FT_Load_Sfnt_Table(of, tag, 0, nullptr, &length) || length == 0) return nullptr;
    auto* bytes = static_cast<FT_Byte*>(std::malloc(length));
    if (!bytes || FT_Load_Sfnt_Table(of, tag, 0, bytes, &length)) {
        std::free(bytes);
        return nullptr;
    }
    return hb_blob_create(reinterpret_cast<const char*>(bytes), static_cast<unsigned>(length), HB_MEMORY_MODE_WRITABLE,
                          bytes, std::free);
}

/// FreeType draws a font's glyphs; HarfBuzz reads its kerning and its ligatures.
class Font {
public:
    struct Shaped {
        unsigned firstGlyph = 0;
        float firstAdvance = 0;
    };

    explicit Font(const char* path) : file(path) {
        FT_Open_Args args{.flags = FT_OPEN_STREAM, .stream = file.Stream()};
        FT_Face opened = nullptr;
        if (FT_Open_Face(Library(), &args, 0, &opened)) throw std::runtime_error(fmt::format("cannot open {}", path));
        face.reset(opened);
        Owned<hb_face_t, hb_face_destroy> tables(hb_face_create_for_tables(TableOf, face.get(), nullptr));
        shaper.reset(hb_font_create(tables.get()));
        unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
    }

    FT_Face Face() const { return face.get(); }
    float UnitsPerEm() const { return unitsPerEm; }
    unsigned IndexOf(char32_t character) const { return FT_Get_Char_Index(Face(), character); }
    float Advance(unsigned index) const { return hb_font_get_glyph_h_advance(shaper.get(), index) / unitsPerEm; }

    Shaped Shape(std::u32string_view text) const {
        Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        std::vector<std::uint32_t> codes(text.begin(), text.end());
        hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, -1);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper.get(), buffer.get(), nullptr, 0);
        if (hb_buffer_get_length(buffer.get()) == 0) return {};
        return {hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint,
                hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance / unitsPerEm};
    }

private:
    // In this order, so that the shaper lets go of the face, and the face of the file, before either goes.
    FontFile file;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
};

const Font& TextFont() {
    static const Font font(kTextFile);
    return font;
}

const Font& FallbackFont() {
    static const Font font(kFallbackFile);
    return font;
}

const Font& EmojiFont() {
    static const Font font(kEmojiFile);
    return font;
}

bool IsFlagLetter(char32_t character) {
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

bool ModifiesEmoji(char32_t character) {
    bool skinTone = character >= 0x1F3FB && character <= 0x1F3FF;
    return skinTone || character == kAsEmoji || character == kKeycap;
}

/// Adds one row's coverage to the bitmap that `target` points to. Rows count upwards.
void AddSpans(int y, int count, const FT_Span* spans, void* target) {
    auto& bitmap = *static_cast<Bitmap*>(target);
    std::uint8_t* row = bitmap.CoverageRow(bitmap.height - 1 - y);
    for (const FT_Span* span = spans; span != spans + count; ++span) {
        for (int x = span->x; x < span->x + span->len; ++x) {
            row[x] = static_cast<std::uint8_t>(std::min(row[x] + span->coverage, 0xFF));
        }
    }
}

void Paint(FT_Outline& outline, Bitmap& bitmap) {
    FT_Raster_Params params{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                            .gray_spans = AddSpans,
                            .user = &bitmap,
                            .clip_box = {0, 0, bitmap.width, bitmap.height}};
    FT_Outline_Render(Library(), &outline, &params);
}

/// Paints a band along the edges of the glyph that is loaded.
void PaintEdges(FT_GlyphSlot slot, float pixels, Bitmap& bitmap) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker)) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    if (FT_Glyph glyph = nullptr; !FT_Get_Glyph(slot, &glyph)) {
        if (!FT_Glyph_Stroke(&glyph, stroker, true)) Paint(reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, bitmap);
        FT_Done_Glyph(glyph);
    }
    FT_Stroker_Done(stroker);
}

}  // namespace

Glyph GlyphFor(char32_t character) {
    static std::unordered_map<char32_t, Glyph> known;
    if (auto found = known.find(character); found != known.end()) return found->second;
    bool fallback = !TextFont().IndexOf(character) && FallbackFont().IndexOf(character);
    const Font& font = fallback ? FallbackFont() : TextFont();
    unsigned index = font.IndexOf(character);
    return known[character] = {index, fallback, font.Advance(index) + kExtraWeight / 2};
}

float Kerning(char32_t first, char32_t second) {
    static std::map<std::pair<char32_t, char32_t>, float> known;
    Glyph glyph = GlyphFor(first);
    if (glyph.fallback || GlyphFor(second).fallback) return 0;
    auto [entry, isNew] = known.try_emplace({first, second}, 0);
    if (isNew) {
        // A pair that the font would join into one glyph is left as two, unkerned.
        Font::Shaped shaped = TextFont().Shape(std::u32string{first, second});
        if (shaped.firstGlyph == glyph.index) entry->second = shaped.firstAdvance - TextFont().Advance(glyph.index);
    }
    return entry->second;
}

Bitmap Rasterise(const GlyphRun& run, const Rect& view, int width, int height) {
    Bitmap bitmap = Bitmap::Coverage(width, height);
    Vec2 pixelsPerEm{width / view.Width(), height / view.Height()};
    for (const auto& [glyph, x] : run.glyphs) {
        const Font& font = glyph.fallback ? FallbackFont() : TextFont();
        if (FT_Load_Glyph(font.Face(), glyph.index, FT_LOAD_NO_SCALE)) continue;
        FT_Outline& outline = font.Face()->glyph->outline;
        Vec2 scale = pixelsPerEm * (kSubpixels * kFixedOne / font.UnitsPerEm());
        // Thickening grows a glyph to the right and upwards, so it is moved back to the middle of its place.
        Vec2 origin = (Vec2{x - kExtraWeight / 4, -kExtraWeight / 2} - view.min) * pixelsPerEm * kSubpixels;
        FT_Outline_Embolden(&outline, std::lround(kExtraWeight * font.UnitsPerEm()));
        FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
        FT_Outline_Transform(&outline, &matrix);
        FT_Outline_Translate(&outline, std::lround(origin.x), std::lround(origin.y));
        Paint(outline, bitmap);
        // A band wider than a letter's hole cancels itself in the middle; narrower ones fill that in.
        for (float band = run.outline * pixelsPerEm.y; band >= kThinnestBand; band /= 2) {
            PaintEdges(font.Face()->glyph, band, bitmap);
        }
    }
    return bitmap;
}

std::size_t EmojiLength(std::u32string_view text) {
    if (text.empty()) return 0;
    bool asked = text.size() > 1 && ModifiesEmoji(text[1]);
    if ((!asked && TextFont().IndexOf(text[0])) || !EmojiFont().IndexOf(text[0])) return 0;
    if (text.size() > 1 && IsFlagLetter(text[0]) && IsFlagLetter(text[1])) return 2;
    std::size_t length = 1;
    while (length < text.size() &&
           (ModifiesEmoji(text[length]) || text[length] == kJoiner || text[length - 1] == kJoiner)) {
        ++length;
    }
    return length;
}

std::optional<int> EmojiSide(std::u32string_view characters) {
    FT_Face face = EmojiFont().Face();
    unsigned index = EmojiFont().Shape(characters).firstGlyph;
    if (index == 0 || FT_Select_Size(face, 0) ||
        FT_Load_Glyph(face, index, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY)) {
        return std::nullopt;
    }
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    return static_cast<int>(std::max(metrics.width, metrics.height) / kSubpixels);
}

std::optional<Bitmap> Emoji(std::u32string_view characters) {
    FT_Face face = EmojiFont().Face();
    unsigned index = EmojiFont().Shape(characters).firstGlyph;
    if (index == 0 || FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR)) return std::nullopt;
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return std::nullopt;

    int side = static_cast<int>(std::max(source.width, source.rows));
    Bitmap square(side, side);
    for (unsigned y = 0; y < source.rows; ++y) {
        Pixel* row = square.Row(static_cast<int>(y + (side - source.rows) / 2)) + (side - source.width) / 2;
        std::memcpy(row, source.buffer + static_cast<std::size_t>(y) * source.pitch, source.width * sizeof(Pixel));
    }
    return square;
}

}  // namespace pemmle::Fonts
