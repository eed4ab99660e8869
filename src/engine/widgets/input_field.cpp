/*
 * Edits a line of UTF-8 text with a caret that counts decoded characters, not bytes. At most one
 * field has the focus, held in a file-wide reference; only that field reads typed text and keys in
 * its update. Typing, erasing and outside callers all end in `SetText`, which filters, stores,
 * shows and then announces the text. Leaving the field goes through `Blur`, which reports the end
 * of editing, or through `DropFocus`, which does not.
 */
#include "engine/widgets/input_field.h"

#include <limits>
#include <ranges>

#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"

namespace pemmle {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr int kNoLimit = std::numeric_limits<int>::max();

Ref<InputField> focused;

}  // namespace

PEMMLE_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", text);
    fields("characterLimit", characterLimit);
    fields("digitsOnly", digitsOnly);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("onValueChanged", valueHandler);
    fields("onSubmit", submitHandler);
}

// ---- Editing

int InputField::Length() const {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::u32string InputField::Accepted(std::string_view typed, int room) const {
    std::u32string characters = DecodeUtf8(typed);
    std::erase_if(characters, [this](char32_t c) { return digitsOnly ? c < '0' || c > '9' : c < ' ' || c == 0x7F; });
    // A full field can pass a room of 0 or less, which yields nothing.
    return characters.substr(0, std::max(room, 0));
}

void InputField::SetText(std::string_view value) {
    std::string accepted = EncodeUtf8(Accepted(value, characterLimit > 0 ? characterLimit : kNoLimit));
    if (accepted == text) return;
    text = accepted;
    // The new text may be shorter, so the caret is clamped to it again.
    MoveCaret(caret);
    ShowText();
    // Passes the local copy, so the signal below still carries this value if the handler sets the
    // text again.
    valueHandler(accepted);
    onValueChanged(accepted);
}

void InputField::Insert(std::string_view typed) {
    std::u32string added = Accepted(typed, characterLimit > 0 ? characterLimit - Length() : kNoLimit);
    std::u32string edited = DecodeUtf8(text).insert(caret, added);
    // Advanced before `SetText`, whose clamp then works against the longer text. With nothing
    // accepted, neither text nor caret changes.
    caret += static_cast<int>(added.size());
    SetText(EncodeUtf8(edited));
}

void InputField::Erase(int index) {
    if (index < 0 || index >= Length()) return;
    // Backspace at caret 3 removes character 2 and leaves the caret at 2; at caret 0 it asks for
    // -1 and is ignored.
    caret = index;
    SetText(EncodeUtf8(DecodeUtf8(text).erase(index, 1)));
}

void InputField::MoveCaret(int index) {
    caret = std::clamp(index, 0, Length());
    caretMovedAt = Time::Unscaled();
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace: return Erase(caret - 1);
        case Key::Delete: return Erase(caret);
        case Key::Left: return MoveCaret(caret - 1);
        case Key::Right: return MoveCaret(caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(Length());
        case Key::Back: return Blur();
        case Key::Enter:
            // Gives up the focus first, so `onEndEdit` comes before both submit callbacks.
            Blur();
            submitHandler(std::string(text));
            return onSubmit(std::string(text));
        default: return;
    }
}

// ---- Focus

bool InputField::HasFocus() const {
    return focused.Get() == this;
}

void InputField::Focus() {
    if (!IsUsable()) return;
    // Noted even when the field already has the focus, or `Update` would take a press on the field
    // itself for one elsewhere.
    focusedInFrame = Time::Frame();
    if (HasFocus()) return;
    // The former field reports its end of editing before this one takes over.
    if (focused) focused->Blur();
    focused = this;
    MoveCaret(Length());
}

void InputField::Blur() {
    if (!HasFocus()) return;
    DropFocus();
    onEndEdit(std::string(text));
}

void InputField::DropFocus() {
    if (HasFocus()) focused = nullptr;
    Destroy(std::exchange(caretBar, nullptr));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    bool hadFocus = HasFocus();
    Focus();
    // The press that gives the focus leaves the caret at the end; only a later one places it.
    if (!hadFocus || !label) return;
    Vec2 point = event.PositionIn(label->Object());
    auto distance = [&](int index) { return Distance(label->CaretAt(index).Center(), point); };
    // Tries all Length() + 1 gaps, including the one after the last character, and takes the
    // nearest.
    MoveCaret(std::ranges::min(std::views::iota(0, Length() + 1), {}, distance));
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::Update() {
    if (!HasFocus()) return;
    const Input::Frame& input = Input::Unshielded();
    bool pressedElsewhere = input.pressed && focusedInFrame != Time::Frame();
    if (pressedElsewhere || !IsUsable()) return Blur();

    if (!input.text.empty()) Insert(input.text);
    for (Key key : input.keys) {
        // A key such as Enter can end the focus midway; the remaining keys are then ignored.
        if (HasFocus()) Press(key);
    }
    if (HasFocus() && label) ShowCaret();
}

void InputField::OnDisable() {
    Control::OnDisable();
    DropFocus();
}

// ---- Showing

void InputField::ShowText() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->richText = false;
    label->SetText(text);
}

void InputField::ShowCaret() {
    if (!caretBar) caretBar = SceneObject::Create("Caret", label->Object());
    Rect place = label->CaretAt(caret);
    caretBar->SetSize({kCaretWidth, place.Height()});
    caretBar->SetLocalPosition(place.Center());
    // Counted from the last caret move, so the caret is lit for the first half second after it and
    // does not vanish while typing.
    bool lit = std::fmod(Time::Unscaled() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    caretBar->GetOrAdd<Image>().color = label->color.WithAlpha(lit ? 1 : 0);
}

}  // namespace pemmle
