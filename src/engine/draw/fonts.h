// The game's typeface, the one that it falls back on, and the emoji. Each is opened when it is first needed.
// Lengths are in ems unless they say otherwise.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/bitmap.h"

namespace pemmle {

struct Glyph {
    unsigned index = 0;
    bool fallback = false;
    float advance = 0;
};

/// Glyphs on one baseline.
struct GlyphRun {
    struct Placed {
        Glyph glyph;
        float x = 0;
    };

    std::vector<Placed> glyphs;
    /// Thickens the glyphs by this much all round.
    float outline = 0;
};

namespace Fonts {

inline constexpr float kCapHeight = 0.7f;

/// The "missing" box when no font has the character.
Glyph GlyphFor(char32_t character);
/// What to add to the first character's advance when the second follows it.
float Kerning(char32_t first, char32_t second);
/// How much white covers of each pixel, for a text that is drawn in one colour; the bitmap shows `view`.
Bitmap Rasterise(const GlyphRun& run, const Rect& view, int width, int height);

/// How many characters at the start of `text` make one emoji; 0 when it starts with anything else.
std::size_t EmojiLength(std::u32string_view text);
/// A square picture.
std::optional<Bitmap> Emoji(std::u32string_view characters);
/// The side of that picture, known without decoding it.
std::optional<int> EmojiSide(std::u32string_view characters);

}  // namespace Fonts
}  // namespace pemmle
