/*
 * Spells a word into a row of letter slots, and after a verdict plays its animation and clears the
 * bar with a delay. `SetWord` and `ShowVerdict` share one pending clear, and each stops the old
 * one first, so at most one is waiting.
 */
#include "game/word/text_preview.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/widgets/layout_groups.h"
#include "framework/runtime/loom.h"

namespace pemmle {

namespace {

Routine CallAfter(float seconds, Action<> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

PEMMLE_COMPONENT(TextPreview);

void TextPreview::Describe(Fields& fields) {
    fields("content", content);
    fields("background", background);
    fields("Texts", Texts);
}

void TextPreview::SetWord(const std::string& word) {
    // A new word can come within the 0.75 seconds after a verdict, and the old clear would wipe
    // it.
    pendingClear.Stop();
    Word = word;
    // Letters beyond the last slot are dropped. With 8 slots, "CAT" fills three and empties the
    // other five.
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        Texts[i]->SetText(i < word.size() ? word.substr(i, 1) : "");
        Texts[i]->Object().SetActive(i < word.size());
    }
    content->Object().SetActive(!word.empty());
    if (word.empty()) return;
    // Takes back the colour that a wrong word left.
    background->color = normalColor;
    content->Play("Wordshowbar_Idle_Ani");
    RebuildLayout(content->Object());
}

void TextPreview::SetWrongColor() {
    constexpr Color kWrongColor = Color::FromRgb(0x5E6B85);
    background->color = kWrongColor;
    ShowVerdict("Wrong");
}

void TextPreview::ShowVerdict(const char* trigger) {
    constexpr float kVerdictTime = 0.75f;
    content->SetTrigger(trigger);
    Word.clear();
    // Not the preview's own routine, so that a verdict clears also when the preview is hidden meanwhile.
    pendingClear.Stop();
    pendingClear = Loom::Current()->StartRoutine(CallAfter(kVerdictTime, {this, [this] { SetWord(""); }}));
}

}  // namespace pemmle
