// From a string with tags to characters in lines: the rules of text, with no scene and no drawing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/fonts.h"

namespace pemmle {

struct Character {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    /// Ordinary characters have a glyph, and the first character of an emoji has the whole emoji; others show nothing.
    std::optional<Glyph> glyph;
    std::string emoji;
    float advance = 0;  ///< in units, at `size`
};

/// The characters that remain when the tags, if `rich`, have been read.
std::vector<Character> ReadCharacters(std::string_view text, float size, bool rich);

struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;   ///< without the blanks at a wrapped end
    float size = 0;    ///< of its largest character
    float middle = 0;  ///< half-way up its capitals, measured down from the top of the text

    bool operator==(const TextLine&) const = default;
};

/// What a text is laid out by.
struct TextRules {
    float size = 0;
    float minSize = 0;
    float lineSpacing = 1;
    bool wrap = true;
    Vec2 box;  ///< a side of 0 sets no limit

    bool operator==(const TextRules&) const = default;
};

/// All lengths are as drawn; those of the characters are to be multiplied by `scale`.
struct TextBlock {
    float scale = 1;
    std::vector<TextLine> lines;
    Vec2 size;
    bool splitsWord = false;
    bool overflows = false;
};

/// At the largest size, between the rules' two, at which the text fits its box with every word whole.
TextBlock LayOutText(const std::vector<Character>& characters, const TextRules& rules);

}  // namespace pemmle
