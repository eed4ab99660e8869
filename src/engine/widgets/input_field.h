// One line of text for the player to edit. A press gives it the keyboard; Enter or a press elsewhere takes it away.
#pragma once

#include "engine/widgets/control.h"

namespace pemmle {

class Text;
enum class Key;

class InputField : public Control {
public:
    InputField() { shrinks = false; }
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Drops control characters and what is over the limit, and tells the listeners when that is a change.
    void SetText(std::string_view value);

    bool HasFocus() const;
    /// The caret blinks while it has the focus.
    double StillFor() const override { return HasFocus() ? 0 : Control::StillFor(); }
    void Focus();
    void Blur();

    void OnPointerDown(const PointerEvent& event) override;

    /// 0 sets no limit.
    int characterLimit = 0;
    bool digitsOnly = false;
    Ref<Text> label;
    /// Active while the text is empty.
    Ref<SceneObject> placeholder;

    Signal<const std::string&> onValueChanged;
    /// When it loses the keyboard, other than by being disabled.
    Signal<const std::string&> onEndEdit;
    /// On Enter, after `onEndEdit`.
    Signal<const std::string&> onSubmit;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::u32string Accepted(std::string_view typed, int room) const;
    int Length() const;
    void Insert(std::string_view typed);
    void Erase(int index);
    void Press(Key key);
    void MoveCaret(int index);
    void DropFocus();
    void ShowText();
    void ShowCaret();

    std::string text;
    Handler valueHandler, submitHandler;
    int caret = 0;
    double caretMovedAt = 0;
    std::int64_t focusedInFrame = 0;
    Ref<SceneObject> caretBar;
};

}  // namespace pemmle
