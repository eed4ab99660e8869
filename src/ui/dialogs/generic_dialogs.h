// Ready-made dialogs that ask a simple question.
#pragma once

#include "engine/draw/text.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {

/// A title, a text and two buttons. The answer's action runs once the dialog has closed; the back key runs neither.
class CommTipDialog : public UIWindowBase {
public:
    static void Show(std::string title, std::string des, Action<> onClickYes, Action<> onClickNo);

    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void OnClickYes() { Answer(onClickYes); }
    void OnClickNo() { Answer(onClickNo); }
    void Answer(const Action<>& action);

    Ref<Text> titleText, desText;
    Action<> onClickYes, onClickNo;
    Action<> answer;
};

class OkDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    virtual void OnOkClick();

    Action<> onOkClick;
};

class YesNoDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    virtual void OnYesClick() { Answer(onYesClick); }
    virtual void OnNoClick() { Answer(onNoClick); }

    Action<> onYesClick, onNoClick;

private:
    void Answer(const Action<>& action);
};

class QuitDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    /// The handler "OnQuit".
    void Quit();
};

class QuitGameDialog : public YesNoDialog {
public:
    void Describe(Fields& fields) override;
    void Quit();
};

/// Covers the screen, unseen, while the window manager loads a layout.
class BlockDialog : public UIWindowBase {};

}  // namespace pemmle
