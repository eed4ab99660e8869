/*
 * Turns a tagged string into measured characters and sets those in lines. ReadCharacters comes
 * first: Styles follows the open tags, and Measure adds glyphs, emoji and advances. LayOutText
 * then tries scales through LayOutAt, which takes one line after another from FindBreak. Advances
 * stay unscaled throughout, so another scale needs no new measuring.
 */
#include "engine/draw/text_layout.h"

#include "engine/core/strings.h"

namespace pemmle {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kEmojiAdvance = 1.2f;
/// The air above and below the letters, which need not fit in the box.
constexpr float kLeading = 0.06f;

// In units, so that rounding does not make a text overflow a box of exactly its size.
constexpr float kTolerance = 0.05f;
// Seven halvings leave 1/128 of the range: between 12 and 48 units, about 0.28.
constexpr int kFitSteps = 7;

/// The sizes and colours of the tags that are open.
class Styles {
public:
    explicit Styles(float size) : sizes{size}, colors{std::nullopt} {}

    Character Styled(char32_t code) const { return {code, sizes.back(), colors.back()}; }

    /// Takes what stands between angle brackets. False when that is no tag.
    bool Read(std::string_view tag) {
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        if (tag.starts_with("size=")) return OpenSize(ValueOf(tag));
        if (tag.starts_with("color=")) return OpenColor(ValueOf(tag));
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

private:
    // Quotes are dropped, so size="40" reads as size=40.
    static std::string ValueOf(std::string_view tag) { return ReplaceAll(tag.substr(tag.find('=') + 1), "\"", ""); }

    static bool Close(auto& stack) {
        // The bottom entry, the text's own style, always stays, so `back()` is valid. A closing
        // tag too many is swallowed.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    bool OpenSize(std::string_view value) {
        constexpr float kLargest = 2000;
        bool percent = value.ends_with('%');
        auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
        // Written as a negation so that NaN is refused too.
        if (!number || !(*number > 0 && *number <= kLargest)) return false;
        // Percentages are of the text's own size, not the enclosing tag's: with a base of 48, 50%
        // gives 24 even inside <size=80>.
        sizes.push_back(percent ? sizes.front() * *number / 100 : *number);
        return true;
    }

    bool OpenColor(std::string_view value) {
        std::optional<Color> color = Color::Parse(value);
        if (color) colors.push_back(color);
        return color.has_value();
    }

    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors;
};

bool IsInvisible(char32_t code) {
    return code < ' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

bool IsBlank(char32_t code) {
    // A no-break space is not among these, so it holds its words together.
    return code == ' ' || code == '\t';
}

/// A line breaks at a blank, and never inside a word such as "sign-in". Chinese and Japanese are written without blanks
/// and may break after any character.
bool AllowsBreakAfter(char32_t code) {
    return IsBlank(code) || (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

void Measure(std::vector<Character>& characters) {
    std::u32string codes;
    // A tab is measured as a space. One code per character keeps the indices of both lists equal.
    for (const Character& character : characters) codes += character.code == '\t' ? U' ' : character.code;

    for (std::size_t i = 0; i < codes.size(); ++i) {
        Character& character = characters[i];
        if (IsInvisible(codes[i])) continue;
        if (std::size_t length = Fonts::EmojiLength(std::u32string_view(codes).substr(i))) {
            // The first character carries the whole emoji and its advance; the others keep neither
            // glyph nor advance.
            character.emoji = EncodeUtf8(codes.substr(i, length));
            character.advance = kEmojiAdvance * character.size;
            i += length - 1;
            continue;
        }
        character.glyph = Fonts::GlyphFor(codes[i]);
        character.advance = character.glyph->advance * character.size;
        if (i > 0 && characters[i - 1].glyph) {
            // Kerning goes to the character before, at its size, and only between two glyphs.
            characters[i - 1].advance += Fonts::Kerning(codes[i - 1], codes[i]) * characters[i - 1].size;
        }
    }
}

struct Break {
    std::size_t end = 0;   ///< of this line
    std::size_t next = 0;  ///< where the next begins; past the text's end when there is none
    bool splitsWord = false;
};

// Finds where the line from `begin` ends, with `limit` in unscaled units. While `chance` equals
// `begin`, no break has been possible yet.
Break FindBreak(const std::vector<Character>& characters, std::size_t begin, float limit) {
    std::size_t chance = begin;
    float width = 0;
    for (std::size_t i = begin; i < characters.size(); ++i) {
        const Character& character = characters[i];
        if (character.code == '\n') return {i, i + 1};
        width += character.advance;
        // A line takes at least one character, or a very narrow box would never let the text
        // advance. Blanks may hang over the edge, and characters without advance stay with the one
        // before.
        if (width > limit && i > begin && character.advance > 0 && !IsBlank(character.code)) {
            if (chance == begin) return {i, i, true};
            std::size_t end = chance;
            while (end > begin && IsBlank(characters[end - 1].code)) --end;
            // With advances of 3 and a limit of 10, "ab cd" overruns at "c": the line ends at 2,
            // without its blank, and the next begins at 3.
            return {end, chance};
        }
        if (AllowsBreakAfter(character.code)) chance = i + 1;
    }
    // One past the end stops the loop in LayOutAt.
    return {characters.size(), characters.size() + 1};
}

TextBlock LayOutAt(const std::vector<Character>& characters, const TextRules& rules, float scale) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    Vec2 room{rules.box.x > 0 ? rules.box.x + kTolerance : kEndless,
              rules.box.y > 0 ? rules.box.y + kTolerance : kEndless};
    TextBlock block{.scale = scale};
    float top = 0;
    // With `<=`, an empty text gets one line, and a text that ends in a newline gets an empty last
    // one.
    for (std::size_t begin = 0; begin <= characters.size();) {
        // The room is divided instead of scaling the advances: 300 units at scale 0.5 hold 600.
        Break found = FindBreak(characters, begin, rules.wrap ? room.x / scale : kEndless);
        // An empty line has no characters to give it a height, so it takes the text's size.
        TextLine line{begin, found.end, 0, begin == found.end ? rules.size * scale : 0};
        for (std::size_t i = begin; i < found.end; ++i) {
            line.width += characters[i].advance * scale;
            line.size = std::max(line.size, characters[i].size * scale);
        }
        float height = line.size * kLineHeight;
        line.middle = top + height / 2;
        block.size = {std::max(block.size.x, line.width), top + height};
        block.splitsWord |= found.splitsWord;
        block.lines.push_back(line);
        // Spacing moves only the next line's top. Two lines of size 50 with spacing 2 are 60 high
        // each, with tops at 0 and 120, and the block is 180 high.
        top += height * rules.lineSpacing;
        begin = found.next;
    }
    // One line of size 50 is 60 high but may stand in a box of 57, as 3 units are air.
    block.overflows = block.size.x > room.x || block.size.y - kLeading * block.lines.back().size > room.y;
    return block;
}

}  // namespace

std::vector<Character> ReadCharacters(std::string_view text, float size, bool rich) {
    std::u32string codes = DecodeUtf8(text);
    std::vector<Character> characters;
    Styles styles(size);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        std::size_t close = rich && codes[i] == '<' ? codes.find('>', i) : codes.npos;
        // If this is no tag, only the "<" is kept and reading goes on behind it, so in "1 < 2 <b>"
        // the later tag is still found.
        if (close != codes.npos && styles.Read(ToLower(EncodeUtf8(codes.substr(i + 1, close - i - 1))))) {
            i = close;
        } else {
            characters.push_back(styles.Styled(codes[i]));
        }
    }
    // Done once the tags are gone, so that emoji and kerning see the neighbours that will be
    // shown.
    Measure(characters);
    return characters;
}

TextBlock LayOutText(const std::vector<Character>& characters, const TextRules& rules) {
    auto fits = [](const TextBlock& block) { return !block.overflows && !block.splitsWord; };
    TextBlock best = LayOutAt(characters, rules, 1);
    if (fits(best) || rules.minSize >= rules.size) return best;

    float low = std::max(rules.minSize, 1.0f) / rules.size;
    float high = 1;
    // The smallest size is the answer if nothing larger fits, even when it overflows too.
    best = LayOutAt(characters, rules, low);
    // A word too long even at the smallest size has to be split, and then the text may as well be readable.
    bool maySplit = best.splitsWord;
    // `low` is the scale of `best`, and `high` one that failed. From 0.25 to 1 it tries 0.625, and
    // if that fits, 0.8125.
    for (int step = 0; step < kFitSteps; ++step) {
        float scale = (low + high) / 2;
        TextBlock block = LayOutAt(characters, rules, scale);
        bool good = maySplit ? !block.overflows : fits(block);
        (good ? low : high) = scale;
        if (good) best = std::move(block);
    }
    return best;
}

}  // namespace pemmle
