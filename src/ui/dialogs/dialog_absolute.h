// The base of a dialog that lives in a scene and shows and closes itself, without the window manager.
#pragma once

#include "engine/motion/animator.h"
#include "ui/dialogs/dialog_data.h"

namespace pemmle {

class DialogAbsolute : public Component {
public:
    /// Offers the handlers "Show", "CloseButton", "ClickClose" and "PlayButton".
    void Describe(Fields& fields) override;

    virtual void Show();
    virtual void Close();
    /// At once, and without telling anybody.
    void Hide();

    bool IsShowing() const { return isShowing; }
    bool IsIdle() const { return !anim || anim->IsInState("Idle"); }

    DialogData dialogData;
    DialogParams dialogParams;
    Action<DialogAbsolute&> onDialogOpened, onDialogClosed;

protected:
    void OnStart() override;

    virtual bool onBackPressed();
    virtual void CloseByBackPress() { Close(); }
    /// At the start of every showing, and at the end of its entrance.
    virtual void ReActive() {}
    virtual void ShowComplete() {}
    /// A static dialog has closed.
    virtual void Leave() {}

private:
    void PlayButton();
    void ClickClose();
    void DoClose();

    Ref<Animator> anim;
    std::string hidingAnimation = "hide";
    bool isStatic = false;  ///< closing hides it instead of destroying it
    bool canClose = true;   ///< by the back key
    bool isShowing = false;
    bool isAnimPlaying = false;
};

}  // namespace pemmle
