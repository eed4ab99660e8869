// The base of every window. docs/content.md shows how to add one.
//
//     class GiftDialog : public UIWindowBase {
//         void OnOpen() override {
//             UIWindowBase::OnOpen();
//             amount->SetText(std::to_string(Arg<DialogData>(0).coin));
//         }
//     };
#pragma once

#include <string>

#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "ui/windows/window_args.h"

namespace pemmle {

class UIWindowBase;

/// Hears of a window's opening or closing. Its arguments are in `objs`.
using UICallBack = Action<UIWindowBase&>;

/// The layers, in the order they are drawn. All but `GameUI` keep their windows in a stack.
enum class UIType { GameUI, Fixed, Normal, PopUp, TopBar };

/// What becomes of the top window of a stack when another opens.
enum class OpenType {
    Replace,  ///< it closes at once
    Stack,    ///< it is hidden until the new one closes
    Over,     ///< it stays as it is
};

enum class WindowStatus { Create, Opening, Opened, Closing, Closed, Hide };

/// An interface component with an id, which tells it from others of the same name.
class UIBase : public Component {
public:
    int UIID() const { return uiId; }
    const std::string& UIName() const { return Object().Name(); }
    std::string UIEventKey() const { return UIName() + std::to_string(uiId); }

    void Init(int id);
    void DestroyUi() { OnUiDestroy(); }

protected:
    virtual void OnUiCreate() {}
    virtual void OnUiDestroy() {}

private:
    int uiId = -1;
};

/// Opening runs `OnOpen`, `OnShow`, `OnCompleteEnterAnim`, `EnterAnim` and `OnCompleteEnterAnim` once more.
/// Closing runs `ExitAnim`, `OnCompleteExitAnim`, `OnHide` and `OnClose`. What a hook throws is logged.
class UIWindowBase : public UIBase {
public:
    /// How long the standard entrance takes, animated or not.
    static constexpr float kEnterTime = 0.7f;

    /// Offers the handler "Close".
    void Describe(Fields& fields) override;

    /// Closes an opened window, with its animation and sound.
    virtual void Close();
    void Refresh() { OnRefresh(); }

    /// Whether buttons should act: from the first frame until the window begins to close or is covered.
    bool ResponseClick() const { return windowStatus == WindowStatus::Opened; }
    /// Whether it has an animator with a hiding clip. Without both, `ExitAnim` is skipped.
    bool IsAnimated() const { return anim && anim->HasClip(hidingAnimation); }

    /// An argument of this opening. Throws when it is missing or of another type.
    template <class T>
    const T& Arg(std::size_t index) const {
        return objs.Get<T>(index);
    }
    /// The same for an argument that may be left out.
    template <class T>
    T ArgOr(std::size_t index, T fallback = {}) const {
        return index < objs.Count() ? Arg<T>(index) : fallback;
    }

    /// The name it was opened by.
    std::string uiName;
    WindowArgs objs;
    WindowStatus windowStatus = WindowStatus::Create;
    /// Opened by a tutorial, until its close is complete.
    bool tutorial = false;

    // The layout sets these.
    UIType uiType = UIType::Normal;
    bool canClose = true;       ///< by the back key
    bool reuse = false;         ///< kept for the next opening instead of being destroyed
    bool coversScreen = false;  ///< hides all below it, so that nothing there need be drawn or moved
    Ref<Animator> anim;         ///< the root's own, unless another is named
    std::string hidingAnimation = "hide";

protected:
    /// Listens for the back key. An override calls this first, then reads its arguments.
    virtual void OnOpen();
    /// Raises "CloseUI" and tells the opener. An override calls this too.
    virtual void OnClose();
    virtual void OnRefresh() {}
    /// Also when it is uncovered, and covered.
    virtual void OnShow() {}
    virtual void OnHide() {}

    /// Answers whether the key was taken.
    virtual bool onBackPressed();
    virtual void CloseByBackPress() { Close(); }

    /// An override ends with `OpenSuccess`.
    virtual Routine EnterAnim();
    virtual void OnCompleteEnterAnim() {}
    /// Runs after the "hide" trigger. An override ends with `ExitSuccess`.
    virtual Routine ExitAnim();
    /// Destroys a window that is not reused.
    virtual void OnCompleteExitAnim();
    virtual void ShowAnimation();

    /// Asked of an open window when its name is opened again: false keeps it and drops the request.
    virtual bool HaveDataChange(const WindowArgs& /*newArgs*/) { return true; }

    /// Ends the entrance and tells the opener. Nothing once the window is closing.
    void OpenSuccess();
    /// Ends the exit. However often it is called, a close completes once.
    void ExitSuccess();

private:
    friend class UIManager;
    friend class UIStackManager;

    /// What `OnShow` throws is logged under `stage`: an opening logs all that it runs as "OnOpen".
    void Show(std::string_view stage = "OnShow");
    void Hide();
    void StartAnim();
    void StartExitAnim();
    Routine RunExitAnim();
    /// Runs a hook. What it throws is logged under the window's name, and the manager goes on.
    void RunHook(std::string_view stage, void (UIWindowBase::*hook)());

    UICallBack openedCallback;
    UICallBack closedCallback;
    /// From the moment its close begins to complete until it is opened again.
    bool closed = false;
};

}  // namespace pemmle
