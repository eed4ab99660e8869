/*
 * Draws a string in its object's rectangle and answers questions about its layout. Read turns the
 * string into characters, LaidOut sets them in lines for a box, and Draw has Typesetter cut the
 * lines into sprites. Results stay in a cache that even the const methods refill, and a stage that
 * changes drops what later stages made from it. LineStart and the pieces rely on the cached block,
 * so LaidOut has to run before them.
 */
#include "engine/draw/text.h"

#include "engine/draw/text_layout.h"
#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(Text);

namespace {

// In ems.
constexpr float kEmojiSide = 1.15f;
/// How far glyphs may reach to either side of their advance, and below and above the baseline.
constexpr float kOverhang = 0.15f;
constexpr float kDescent = 0.35f;
constexpr float kAscent = 1.05f;

/// An emoji, or characters of one line, size and colour. As a sprite it is cached and scaled like any picture.
struct Piece {
    std::size_t line = 0;
    Rect rect;  ///< from the line's start
    Asset<Sprite> sprite;
    // Null for emoji and when there is no outline.
    Asset<Sprite> outline;
    // Empty where no tag set a colour; Draw then takes the component's own.
    std::optional<Color> color;
    bool isEmoji = false;
};

/// Cuts laid-out characters into pieces.
class Typesetter {
public:
    // Keeps references to both, so they must outlive it.
    Typesetter(const std::vector<Character>& characters, const TextBlock& block, float outline)
        : characters(characters), block(block), outline(outline) {}

    /// Of the first `count` characters.
    std::vector<Piece> Pieces(std::size_t count) {
        for (std::size_t line = 0; line < block.lines.size(); ++line) {
            // Characters past `count` get no piece, but the lines stay where the whole text puts
            // them.
            std::size_t end = std::min(block.lines[line].end, count);
            // A line's origin is half-way up its capitals, so the baseline lies half a capital's
            // height below it.
            pen = {0, -block.lines[line].size * Fonts::kCapHeight / 2};
            for (std::size_t i = block.lines[line].begin; i < end;) {
                // AddEmoji also takes characters that show nothing; they make no piece, and having
                // no advance they leave the pen in place.
                i = characters[i].glyph ? AddRun(line, i, end) : AddEmoji(line, i);
            }
        }
        // Moves the member out, so a Typesetter serves for one call.
        return std::move(pieces);
    }

private:
    // Each adds what begins at `begin`, moves the pen, and returns where the next piece begins.

    std::size_t AddEmoji(std::size_t line, std::size_t begin) {
        const Character& character = characters[begin];
        float em = character.size * block.scale;
        float advance = character.advance * block.scale;
        if (!character.emoji.empty()) {
            // Centred in its advance and on the capitals. At 40 units the square is 46 wide in an
            // advance of 48, before letter spacing.
            Vec2 middle = pen + Vec2{advance / 2, em * Fonts::kCapHeight / 2};
            Vec2 half = Vec2{em, em} * (kEmojiSide / 2);
            // Players type these too, so one that the font cannot show is no error.
            try {
                auto sprite = Assets::Load<Sprite>("emoji:" + character.emoji);
                pieces.push_back(
                    {.line = line, .rect = {middle - half, middle + half}, .sprite = sprite, .isEmoji = true});
            } catch (const AssetError&) {  // NOLINT(bugprone-empty-catch): it is left out, as said above
            }
        }
        // The pen moves even when no sprite was found, so the text after it keeps its laid-out
        // place.
        pen.x += advance;
        return begin + 1;
    }

    std::size_t AddRun(std::size_t line, std::size_t begin, std::size_t limit) {
        const Character& first = characters[begin];
        // A run ends at a change of size or colour, since a piece has one of each, and at anything
        // without a glyph. The first character always belongs, so a run is never empty.
        auto belongs = [&](const Character& c) { return c.glyph && c.size == first.size && c.color == first.color; };
        GlyphRun run;
        float width = 0;
        std::size_t end = begin;
        for (; end < limit && belongs(characters[end]); ++end) {
            // Positions are in ems from the run's start, independent of the scale. The advances
            // already hold kerning and letter spacing.
            run.glyphs.push_back({*characters[end].glyph, width});
            width += characters[end].advance / first.size;
        }

        float em = first.size * block.scale;
        // Taken from the unscaled size, so the rim shrinks with the text: an outline of 4 at size
        // 40 is 0.1 em, which is 2 units at scale 0.5.
        float rim = outline / first.size;
        Rect view{{-kOverhang - rim, -kDescent - rim}, {width + kOverhang + rim, kAscent + rim}};
        auto spriteOf = [&](float thickening) {
            run.outline = thickening;
            // The callback holds copies of the run and the view, so the plain and the outlined
            // sprite keep their own thickness. Both share one view and so lie exactly over each
            // other.
            return std::make_shared<Sprite>("", view.Size() * em, [run, view](int columns, int rows) {
                return Fonts::Rasterise(run, view, columns, rows);
            });
        };
        pieces.push_back({.line = line,
                          .rect = {pen + view.min * em, pen + view.max * em},
                          .sprite = spriteOf(0),
                          .outline = rim > 0 ? spriteOf(rim) : nullptr,
                          .color = first.color});
        pen.x += width * em;
        return end;
    }

    const std::vector<Character>& characters;
    const TextBlock& block;
    float outline;
    // On the baseline, where the next piece begins, with y pointing up.
    Vec2 pen;
    std::vector<Piece> pieces;
};

/// How much of the spare room goes before the text; both kinds of alignment list start, middle and end.
float ShareBefore(auto alignment) {
    // The enumerators' order matters: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

/// Three stages, each kept with what it was made from.
struct Text::Cache {
    std::optional<std::tuple<std::string, float, bool, float>> readFrom;
    std::vector<Character> characters;

    std::optional<TextRules> rules;
    TextBlock block;

    // The outline and the visible count.
    std::optional<std::pair<float, int>> setFrom;
    std::vector<Piece> pieces;
};

// Defined here, with the destructor, because the unique_ptr needs the complete Cache to delete it.
Text::Text() : cache(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("size", size);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("wrap", wrap);
    fields("lineSpacing", lineSpacing);
    fields("letterSpacing", letterSpacing);
    fields("bestFit", bestFit);
    fields("minSize", minSize);
    fields("richText", richText);
    fields("visibleCount", visibleCount);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

Text::Cache& Text::Read() const {
    // The fields are public and change without notice, so their values are compared at every use.
    if (cache->readFrom != std::tie(text, size, richText, letterSpacing)) {
        // Keeps the size above zero, as AddRun divides by it.
        cache->characters = ReadCharacters(text, std::max(size, 1e-3f), richText);
        for (Character& character : cache->characters) {
            // Invisible characters and the later parts of an emoji have no advance and get no
            // spacing, so an emoji is spaced once.
            if (character.advance > 0) character.advance += letterSpacing;
        }
        cache->readFrom = {text, size, richText, letterSpacing};
        // The old lines and pieces were made from the previous characters, and their indices may
        // not fit the new ones.
        cache->rules.reset();
        cache->setFrom.reset();
    }
    return *cache;
}

Text::Cache& Text::LaidOut(Vec2 box) const {
    // Equal sizes leave LayOutText nothing to search, which turns best fit off.
    TextRules rules{size, bestFit ? minSize : size, lineSpacing, wrap, box};
    if (Read().rules != rules) {
        TextBlock block = LayOutText(cache->characters, rules);
        // Lines hold drawn sizes and widths, so a new scale shows here too. If they are equal, the
        // pieces and their sprites are kept; Draw adds the position later.
        if (block.lines != cache->block.lines) cache->setFrom.reset();
        cache->block = std::move(block);
        cache->rules = rules;
    }
    return *cache;
}

Vec2 Text::LineStart(const TextLine& line, const Rect& area) const {
    // In an area from 0 to 100, a middle-aligned block 60 high with one line has its middle at 100
    // - 40 / 2 - 30 = 50. Text larger than the area has negative spare room, so centred text
    // sticks out equally on both sides.
    return {area.min.x + (area.Width() - line.width) * ShareBefore(align),
            area.max.y - (area.Height() - cache->block.size.y) * ShareBefore(verticalAlign) - line.middle};
}

void Text::Draw(Painter& painter) {
    if (text.empty()) return;
    LaidOut(painter.Area().Size());
    if (std::pair wanted{outline, visibleCount}; cache->setFrom != wanted) {
        std::size_t count = visibleCount < 0 ? cache->characters.size() : visibleCount;
        cache->pieces = Typesetter(cache->characters, cache->block, outline).Pieces(count);
        cache->setFrom = wanted;
    }

    auto paint = [&](const Piece& piece, const Asset<Sprite>& sprite, Color tint, Vec2 offset = {}) {
        offset += LineStart(cache->block.lines[piece.line], painter.Area());
        // The component's alpha fades shadow, outline and emoji along with the letters.
        painter.DrawSprite(sprite, {piece.rect.min + offset, piece.rect.max + offset},
                           tint.WithAlpha(tint.a * color.a));
    };
    // Layer by layer, so that no piece's shadow or outline falls on its neighbour.
    for (const Piece& piece : cache->pieces) {
        // The outlined shape is the wider one, so it casts the shadow.
        if (shadow != Vec2{} && !piece.isEmoji)
            paint(piece, piece.outline ? piece.outline : piece.sprite, shadowColor, shadow);
    }
    for (const Piece& piece : cache->pieces) {
        if (piece.outline) paint(piece, piece.outline, outlineColor);
    }
    for (const Piece& piece : cache->pieces) {
        // Alpha is set to 1 because `paint` multiplies it in; otherwise 0.5 would become 0.25.
        paint(piece, piece.sprite, piece.isEmoji ? Colors::kWhite : piece.color.value_or(color.WithAlpha(1)));
    }
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const Character& character : Read().characters) codes += character.code;
    return EncodeUtf8(codes);
}

int Text::CharacterCount() const {
    return static_cast<int>(Read().characters.size());
}

float Text::PreferredWidth() const {
    // With no box and both sizes equal, nothing wraps or shrinks. The cached layout is left alone.
    return LayOutText(Read().characters, {size, size, lineSpacing}).size.x;
}

float Text::PreferredHeight() const {
    return LayOutText(Read().characters, {size, size, lineSpacing, wrap, {Object().Size().x, 0}}).size.y;
}

float Text::FittedSize() const {
    return size * LaidOut(Object().Size()).block.scale;
}

bool Text::Overflows() const {
    // Even an empty text is laid out as one line with a height, which could overflow a low box.
    return !text.empty() && LaidOut(Object().Size()).block.overflows;
}

bool Text::SplitsWord() const {
    return !text.empty() && LaidOut(Object().Size()).block.splitsWord;
}

Rect Text::InkRect() const {
    // Capitals stand about this share of the size above the foot of a line.
    constexpr float kCapitalHeight = 0.7f;
    Rect area = Object().LocalRect();
    // Counts the whole text, even what `visibleCount` hides.
    const TextBlock& block = LaidOut(area.Size()).block;
    std::optional<Rect> ink;
    for (const TextLine& line : block.lines) {
        if (line.width <= 0) continue;
        Vec2 start = LineStart(line, area);
        Vec2 half{0, line.size * kCapitalHeight / 2};
        Rect each{start - half, start + Vec2{line.width, 0} + half};
        ink = ink ? ink->Union(each) : each;
    }
    return ink.value_or(Rect{area.Center(), area.Center()});
}

Rect Text::CaretAt(int character) const {
    Rect area = Object().LocalRect();
    const TextBlock& block = LaidOut(area.Size()).block;
    std::size_t index = std::clamp(character, 0, CharacterCount());
    // The last line that begins at or before the index; the first begins at 0, so there always is
    // one. When "ab cd" wraps after the blank, index 2 stands behind "ab" and index 3 at the start
    // of the second line.
    const TextLine& line = *std::prev(std::ranges::upper_bound(block.lines, index, {}, &TextLine::begin));
    Vec2 at = LineStart(line, area);
    for (std::size_t i = line.begin; i < index; ++i) at.x += cache->characters[i].advance * block.scale;
    Vec2 half{0, line.size / 2};
    return {at - half, at + half};
}

}  // namespace pemmle
