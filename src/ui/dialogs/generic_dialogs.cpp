/*
 * Binds the buttons of plain question windows to their handlers and turns a tap into an action and
 * a close. CommTipDialog is opened through Show and holds the chosen action until OnClose, while
 * OkDialog and YesNoDialog run theirs first and then close. The quit handlers skip all that and
 * call Loop::RequestQuit directly.
 */
#include "ui/dialogs/generic_dialogs.h"

#include "engine/loop.h"
#include "framework/commands/command_channel.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr char kClickSound[] = "btn_normal.wav";

}  // namespace

PEMMLE_COMPONENT(CommTipDialog);
PEMMLE_COMPONENT(OkDialog);
PEMMLE_COMPONENT(YesNoDialog);
PEMMLE_COMPONENT(QuitDialog);
PEMMLE_COMPONENT(QuitGameDialog);
PEMMLE_COMPONENT(BlockDialog);

void CommTipDialog::Show(std::string title, std::string des, Action<> onClickYes, Action<> onClickNo) {
    // The order matters, since OnOpen reads these back by position: title 0, text 1, yes 2, no 3.
    WindowArgs args{std::move(title), std::move(des), std::move(onClickYes), std::move(onClickNo)};
    UIManager::OpenUIAsync(UIKeys::CommTipDialog, {.type = OpenType::Over, .args = std::move(args)});
}

void CommTipDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("titleText", titleText);
    fields("desText", desText);
    fields.Handler("OnClickYes", this, &CommTipDialog::OnClickYes);
    fields.Handler("OnClickNo", this, &CommTipDialog::OnClickNo);
}

void CommTipDialog::OnOpen() {
    UIWindowBase::OnOpen();
    titleText->SetText(Arg<std::string>(0));
    desText->SetText(Arg<std::string>(1));
    onClickYes = Arg<Action<>>(2);
    onClickNo = Arg<Action<>>(3);
}

void CommTipDialog::Answer(const Action<>& action) {
    if (!ResponseClick()) return;
    // OnClose has no parameter to tell it which button was tapped, so the choice waits here until
    // the close runs it.
    answer = action;
    Close();
}

void CommTipDialog::OnClose() {
    UIWindowBase::OnClose();
    answer();
}

void OkDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields.Handler("OnOkClick", this, &OkDialog::OnOkClick);
}

void OkDialog::OnOkClick() {
    if (!ResponseClick()) return;
    PlaySFX(kClickSound);
    // Runs before Close. PlayerNotices relies on this: its Read drops the notice before the close
    // lets it ask for the next one.
    onOkClick();
    Close();
}

void YesNoDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields.Handler("OnYesClick", this, &YesNoDialog::OnYesClick);
    fields.Handler("OnNoClick", this, &YesNoDialog::OnNoClick);
}

void YesNoDialog::Answer(const Action<>& action) {
    if (!ResponseClick()) return;
    // The window is still open while this runs, unlike in CommTipDialog.
    action();
    PlaySFX(kClickSound);
    Close();
}

void QuitDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields.Handler("OnQuit", this, &QuitDialog::Quit);
}

void QuitDialog::Quit() {
    Loop::RequestQuit();
}

void QuitGameDialog::Describe(Fields& fields) {
    // Binds the yes and no buttons, which Quit joins rather than replaces.
    YesNoDialog::Describe(fields);
    fields.Handler("Quit", this, &QuitGameDialog::Quit);
}

void QuitGameDialog::Quit() {
    Loop::RequestQuit();
}

}  // namespace pemmle
