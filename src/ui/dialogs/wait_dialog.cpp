/*
 * Puts a caller's text on the spinner and, when the wait ends, destroys the whole object instead
 * of closing it as a window.
 */
#include "ui/dialogs/wait_dialog.h"

namespace pemmle {

PEMMLE_COMPONENT(WaitDialog);

void WaitDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("LoadText", LoadText);
}

void WaitDialog::StartWait(std::string text) {
    if (text.empty() || !LoadText) return;
    LoadText->SetText(std::move(text));
    LoadText->Object().SetActive(true);
}

void WaitDialog::EndWait() {
    Destroy(Object());
}

}  // namespace pemmle
