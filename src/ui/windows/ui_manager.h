// The window manager: every feature opens, finds and closes its windows here, by name.
//
//     UIManager::OpenUIAsync(UIKeys::MapDialog);
//     UIManager::OpenUIAsync(UIKeys::GiftDialog, {.type = OpenType::Over, .args = {DialogData{.coin = 25}}});
//     UIManager::ShowMessage(LanguageManager::Get("NoNetwork"));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/layout.h"
#include "framework/engine/module.h"
#include "ui/dialogs/toast_info.h"
#include "ui/windows/ui_keys.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {

struct OpenOptions {
    OpenType type = OpenType::Stack;
    WindowArgs args{};
    /// When the entrance has ended, and again whenever the window is uncovered.
    UICallBack onOpened{};
    UICallBack onClosed{};
    /// Seconds before the request is made.
    float delay = 0;
    /// The address of the layout to build it from, when that is not the window's name.
    std::string layout{};
    /// A tutorial's window, which the offers that come by themselves wait for: see `Tutorials`.
    bool tutorial = false;
};

/// The module makes the root that holds all windows, across scenes, and forgets everything at a restart. From the
/// restart's teardown to the next start it opens nothing: the requests on their way are cancelled, and so are those
/// and the toasts that what is left of the last start makes meanwhile, since they would reach managers that are gone.
class UIManager : public IModule {
public:
    void Init() override;
    void Shut() override;

    // ---- Opening

    /// A window whose layout is loaded already opens within this call, any other on a later frame.
    /// A request for a name that is still on its way is dropped.
    static void OpenUIAsync(std::string_view name, OpenOptions options = {});

    /// Shows a toast for `time` seconds, after those that are waiting.
    static void ShowMessage(std::string message, float time = ToastInfo::kUsualTime,
                            ToastPositionEnum positionEnum = ToastPositionEnum::low, float scale = 1);

    // ---- Looking

    /// The newest open window of that name, covered or not.
    template <class T = UIWindowBase>
    static Ref<T> GetUI(std::string_view name) {
        return FindOpen(name).template As<T>();
    }
    /// Whether any window is open or on its way. Toasts count.
    static bool IsShowingUI();
    /// Whether a window that a tutorial opened is open, covered or not, or on its way.
    static bool IsShowingTutorial();
    /// The dialogs, covered ones too. The letter pan ignores the player while there are any.
    static int GetNormalUICount() { return StackSize(UIType::Normal); }
    static int GetFixedUICount() { return StackSize(UIType::Fixed); }
    static int GetPopupUICount() { return StackSize(UIType::PopUp); }
    static int GetTopBarUICount() { return StackSize(UIType::TopBar); }
    /// The windows that can be seen, topmost last.
    static std::vector<Ref<UIWindowBase>> VisibleWindows();

    static SceneObject& UIManagerGo();
    /// The parent of a layer's windows. Flying coins go under `TopBar`.
    static SceneObject& Layer(UIType type);

    // ---- Hiding, apart from the stacks. A window stays open meanwhile.

    static void ShowUI(UIWindowBase& window);
    static void HideUI(UIWindowBase& window);
    /// Every open window of another name.
    static void ShowOtherUI(std::string_view name);
    static void HideOtherUI(std::string_view name);

    // ---- Closing

    /// Only an opened window closes. Unlike `UIWindowBase::Close`, this makes no sound.
    static void CloseUIWindow(UIWindowBase& window, bool isPlayAnim = true);
    /// Also cancels a request for that name that is still on its way.
    static void CloseUIWindow(std::string_view name, bool isPlayAnim = true);
    /// Oldest first, covered ones too.
    static void CloseAllUI(bool isPlayAnim);
    /// For `OnCompleteExitAnim`.
    static void DestroyUI(UIWindowBase& window);
    /// Without closing them first: the open windows, those kept for reuse, or both.
    static void DestroyAllActiveUI();
    static void DestroyAllHideUI();
    static void DestroyAllUI();

private:
    friend class UIWindowBase;
    friend class UIStackManager;

    static int StackSize(UIType type);
    static Ref<UIWindowBase> FindOpen(std::string_view name);
    static void OnLayoutLoaded(const std::string& name, const Asset<Layout>& layout);
    static void OpenUIWindow(const std::string& name, const Asset<Layout>& layout, OpenOptions options);
    /// The end of every close. With `uncover`, the window below comes back.
    static void CompleteClose(UIWindowBase& window, bool uncover);
    /// Tells the screen and the windows what covers them, each time a window has come in, begins to go or is hidden.
    static void UpdateCovers();
};

}  // namespace pemmle
