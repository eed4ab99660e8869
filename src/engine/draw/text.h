// Text in an object's rectangle.
//
// It may hold nested <size=40>, <size=80%> and <color=#RRGGBB> or <color=coral> tags, and emoji, which keep their own
// colours. <b> and <i> are read and change nothing. Anything else in angle brackets is shown as it is.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/graphic.h"

namespace pemmle {

struct TextLine;

class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Text();
    ~Text() override;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// Without its tags.
    std::string PlainText() const;
    /// Of the plain text.
    int CharacterCount() const;

    /// What the text needs at its full size: the width without wrapping, and the height at the object's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vec2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
    /// The size at which it is drawn, after best fit.
    float FittedSize() const;
    /// Whether it is larger than its rectangle even so.
    bool Overflows() const;
    /// Whether a word too long for its rectangle's width has to be broken.
    bool SplitsWord() const;
    /// Where its letters lie in the object's space, from the foot to the top of the capitals of each line.
    Rect InkRect() const;
    /// Where a caret before that character goes, in the object's space; the rectangle has no width.
    Rect CaretAt(int character) const;

    float size = 48;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines between words at the rectangle's width.
    bool wrap = true;
    float lineSpacing = 1;
    /// Units added after each character.
    float letterSpacing = 0;
    /// Shrinks the text, down to `minSize`, until it fits. A width or height of 0 sets no limit.
    bool bestFit = true;
    float minSize = 12;
    /// Turn it off for what a player typed.
    bool richText = true;
    /// Shows only so many characters, laid out as the whole text is. Negative shows all.
    int visibleCount = -1;

    float outline = 0;
    Color outlineColor = Colors::kInk;
    /// The shadow's offset, such as "0 -4"; there is none at zero.
    Vec2 shadow;
    Color shadowColor = Colors::kBlack.WithAlpha(0.25f);

private:
    struct Cache;

    /// The cache, with its characters up to date; and with its lines too, for a box of that size.
    Cache& Read() const;
    Cache& LaidOut(Vec2 box) const;
    /// Where a line begins, half-way up its capitals.
    Vec2 LineStart(const TextLine& line, const Rect& area) const;

    std::string text;
    std::unique_ptr<Cache> cache;
};

}  // namespace pemmle
