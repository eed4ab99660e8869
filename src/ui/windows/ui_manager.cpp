/*
 * Opens, finds, covers, closes and destroys windows by name, all on one shared `state`. A request
 * waits in `openingUI` while its layout loads; then `OpenUIWindow` takes a kept window or creates
 * one, lists it, stacks it, puts it on its layer and starts its entrance. `CompleteClose` undoes
 * this and may keep the window for reuse. `UpdateCovers` runs again when a request or the set of
 * open windows changes, and toasts go one by one through the same path. After `Shut`, nothing
 * opens until `Init`.
 */
#include "ui/windows/ui_manager.h"

#include <algorithm>
#include <deque>
#include <map>

#include "data/assets/res_mgr.h"
#include "engine/scene/scenes.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "ui/windows/ui_layer_manager.h"
#include "ui/windows/ui_stack_manager.h"

namespace pemmle {
namespace {

using Windows = std::vector<Ref<UIWindowBase>>;

// A window is in `open` or in `hidden`, not in both. Entries can be empty, so each walk checks
// them first.
struct State {
    Ref<SceneObject> root;
    Ref<SceneObject> blockObj;  ///< keeps touches away while a layout loads
    Windows open;               ///< oldest first
    Windows hidden;             ///< closed, and kept for reuse
    std::map<std::string, OpenOptions, std::less<>> openingUI;
    std::deque<ToastInfo> toastQueue;
};

State state;

/// From a restart's teardown to the next start. What the last start still runs in that time belongs to managers that
/// are gone, so it opens nothing.
bool isShut = false;
/// Counts the teardowns, so that a layout that an earlier start asked for opens nothing in this one.
int teardowns = 0;

UILayerManager& Layers() {
    return *UIManager::UIManagerGo().Get<UILayerManager>();
}
UIStackManager& Stacks() {
    return *UIManager::UIManagerGo().Get<UIStackManager>();
}

Ref<UIWindowBase> Newest(const Windows& windows, std::string_view name) {
    // Searched from the back, since the newest is last: of two windows with one name, the later
    // one is found.
    auto found = std::find_if(windows.rbegin(), windows.rend(),
                              [name](const auto& window) { return window && window->uiName == name; });
    return found == windows.rend() ? nullptr : *found;
}

void Remove(Windows& windows, const UIWindowBase& window) {
    // Takes the chance to drop empty entries too.
    std::erase_if(windows, [&](const auto& each) { return !each || each.Get() == &window; });
}

/// Walks a copy, because a window's hooks open and close others.
void ForEach(Windows windows, void (*visit)(UIWindowBase&), std::string_view exceptName = {}) {
    for (const auto& window : windows) {
        if (window && window->uiName != exceptName) visit(*window);
    }
}

/// An id that no open window of that name has.
int FreeId(std::string_view name) {
    std::vector<int> taken;
    for (const auto& window : state.open) {
        if (window && window->uiName == name) taken.push_back(window->UIID());
    }
    // The count is just a first guess. If 0 and 1 were open and 0 has closed, the count is 1,
    // which is still taken, so the loop goes on to 2.
    int id = static_cast<int>(taken.size());
    while (std::ranges::count(taken, id) > 0) ++id;
    return id;
}

UIWindowBase& Create(std::string_view name, const Asset<Layout>& layout) {
    // Read from the layout, not from a copy, because the layer must be known before the copy is
    // made under it.
    const auto* model = layout->root->First<UIWindowBase>();
    if (!model) throw std::invalid_argument(fmt::format("{} has no window component on its root", name));

    auto& window = Instantiate<UIWindowBase>(layout, UIManager::Layer(model->uiType));
    window.Object().SetName(std::string(name));
    window.Object().Stretch();
    window.uiName = name;
    if (!window.anim) window.anim = window.Object().Get<Animator>();
    Guarded([&] { window.Init(FreeId(name)); });
    return window;
}

UIWindowBase& ReuseOrCreate(std::string_view name, const Asset<Layout>& layout) {
    Ref<UIWindowBase> kept = Newest(state.hidden, name);
    if (!kept) return Create(name, layout);
    // Taken off the list at once, so that the next open of this name cannot get the same window.
    // It keeps its old id, as `Init` is not run again.
    Remove(state.hidden, *kept);
    return *kept;
}

void Block() {
    // Made once for each start and then kept; `Shut` forgets it with the rest of the state.
    if (!state.blockObj)
        state.blockObj = Create(UIKeys::BlockDialog, Assets::Load<Layout>(UIKeys::BlockDialog)).Object();
    state.blockObj->SetActive(true);
}

void UnBlock() {
    if (state.blockObj) state.blockObj->SetActive(false);
}

/// Does nothing while a toast is open or on its way, so it is safe to call whenever one may have ended.
void ShowNextToast() {
    bool isMessageShowing = state.openingUI.contains(UIKeys::ToastWindow) || UIManager::GetUI(UIKeys::ToastWindow);
    if (isMessageShowing || state.toastQueue.empty()) return;
    ToastInfo toast = std::move(state.toastQueue.front());
    // It leaves the queue before its window is there, so a toast whose layout fails to load is
    // dropped and the next one gets its turn.
    state.toastQueue.pop_front();
    UIManager::OpenUIAsync(UIKeys::ToastWindow, {.args = {std::move(toast)}});
}

}  // namespace

void UIManager::Init() {
    isShut = false;
    UIManagerGo();
}

void UIManager::Shut() {
    // This must come before the state is cleared, which holds the reference to the root.
    Destroy(state.root);
    state = {};
    isShut = true;
    ++teardowns;
}

SceneObject& UIManager::UIManagerGo() {
    // Made on first use, so any call that needs the layers or stacks can load the root. Check
    // `state.root` first where that is not wanted.
    if (!state.root) state.root = Instantiate(Assets::Load<Layout>(UIKeys::UIManager));
    return *state.root;
}

SceneObject& UIManager::Layer(UIType type) {
    return Layers().Parent(type);
}

// ---- Opening

void UIManager::OpenUIAsync(std::string_view name, OpenOptions options) {
    if (isShut) return Log::Info("The window {} is not opened: the game is restarting", name);
    std::string address(name);
    // The delay is set to zero before the options are copied for the timer, or the second call
    // would wait again, without end. Until then the request is not in `openingUI`, so
    // `IsShowingUI` does not count it.
    if (float delay = std::exchange(options.delay, 0); delay > 0) {
        Timer::Schedule(Ref<Component>(Stacks()), delay,
                        Unowned([address, options] { OpenUIAsync(address, options); }));
        return;
    }
    // Read before the next line moves the options away.
    std::string layoutAddress = options.layout.empty() ? address : options.layout;
    // A second request for a name that is still loading is dropped, with its arguments and
    // callbacks.
    if (!state.openingUI.try_emplace(address, std::move(options)).second) return;
    Block();
    UpdateCovers();
    // The callback carries just the name. The options stay in `openingUI`, so erasing the entry
    // there calls the opening off.
    ResMgr::LoadAsync<Layout>(layoutAddress, Unowned([address, asked = teardowns](Asset<Layout> layout) {
                                  if (asked == teardowns) OnLayoutLoaded(address, layout);
                              }));
}

void UIManager::OnLayoutLoaded(const std::string& name, const Asset<Layout>& layout) {
    UnBlock();
    // There is none when the window was closed while its layout loaded. Nothing opens then, but
    // the covers and the toasts still need the steps at the end.
    auto request = state.openingUI.find(name);
    if (!layout) {
        // A damaged layout has logged where it is damaged. The window is skipped, and the ones after it still come.
        Log::Error("找不到:{}", name);
        Log::Error("The window {} cannot be opened: its layout {} is missing or damaged", name,
                   request == state.openingUI.end() || request->second.layout.empty() ? name : request->second.layout);
    } else if (request != state.openingUI.end()) {
        Guarded([&] { OpenUIWindow(name, layout, std::move(request->second)); });
    }
    // Erased by name and not through `request`, because the window's hooks may have erased the
    // entry already. Until here the name counts as being opened.
    state.openingUI.erase(name);
    UpdateCovers();
    ShowNextToast();
}

void UIManager::OpenUIWindow(const std::string& name, const Asset<Layout>& layout, OpenOptions options) {
    // A window that is already open stays as it is unless the arguments bring new data; then
    // another of the same name opens.
    if (auto current = GetUI(name); current && !current->HaveDataChange(options.args)) return;

    UIWindowBase& window = ReuseOrCreate(name, layout);
    window.windowStatus = WindowStatus::Create;
    // A reused window still has this set from its last close, and `CompleteClose` would return at
    // once.
    window.closed = false;
    window.objs = std::move(options.args);
    window.tutorial = options.tutorial;
    window.closedCallback = std::move(options.onClosed);
    EventDispatcher::TriggerEvent(GlobalEvents::OpenUI, name);

    // Listed before its hooks run, so that `OnOpen` can already find it by name.
    state.open.push_back(window);
    Stacks().OnUIOpen(window, options.type);
    Layers().SetLayer(window);

    window.RunHook("OnOpen", &UIWindowBase::OnOpen);
    // If that opened another window over this one, it is shown when the other closes.
    if (window.windowStatus == WindowStatus::Create) window.Show("OnOpen");
    // The hooks above may have destroyed the window, and then it has no entrance to play.
    if (window.Object().IsBeingDestroyed()) return;

    window.openedCallback = std::move(options.onOpened);
    window.StartAnim();
    PlaySFX("panel_show.wav");
}

void UIManager::ShowMessage(std::string message, float time, ToastPositionEnum positionEnum, float scale) {
    if (isShut) return;
    // `ToastInfo` takes the position before the time, the other way round from the parameters.
    state.toastQueue.push_back({std::move(message), positionEnum, time, scale});
    ShowNextToast();
}

// ---- Looking

Ref<UIWindowBase> UIManager::FindOpen(std::string_view name) {
    return Newest(state.open, name);
}

bool UIManager::IsShowingUI() {
    return !state.openingUI.empty() || std::ranges::any_of(state.open, [](const auto& window) { return bool(window); });
}

bool UIManager::IsShowingTutorial() {
    return std::ranges::any_of(state.openingUI, [](const auto& request) { return request.second.tutorial; }) ||
           std::ranges::any_of(state.open, [](const auto& window) { return window && window->tutorial; });
}

int UIManager::StackSize(UIType type) {
    // `Stacks()` would create a missing root just to count nothing.
    return state.root ? Stacks().Count(type) : 0;
}

std::vector<Ref<UIWindowBase>> UIManager::VisibleWindows() {
    Windows visible = state.open;
    std::erase_if(visible, [](const auto& window) { return !window || !window->Object().ActiveInScene(); });
    // From bottom to top as drawn: by layer first, then by place within the layer.
    std::ranges::stable_sort(
        visible, {}, [](const auto& window) { return std::pair(window->uiType, window->Object().SiblingIndex()); });
    return visible;
}

/// A dialog lets the screen and the windows below it rest, and one that covers the screen keeps them from being drawn
/// at all. A window covers from the end of its entrance to the start of its exit, so that what it comes in over or
/// leaves is seen meanwhile.
void UIManager::UpdateCovers() {
    Windows visible = VisibleWindows();
    auto covering = [](const UIWindowBase& window, bool whole) {
        if (whole) return window.coversScreen && window.windowStatus == WindowStatus::Opened;
        bool dialog = window.uiType == UIType::Normal || window.uiType == UIType::PopUp;
        return dialog && (window.windowStatus == WindowStatus::Opening || window.windowStatus == WindowStatus::Opened);
    };
    // The topmost window of each kind, or -1. With three windows, where 1 covers the screen and 2
    // is a dialog, `whole` is 1 and `over` is 2: window 0 gets Whole, 1 gets Window, 2 gets None
    // and the scene gets Whole.
    std::ptrdiff_t over = -1;
    std::ptrdiff_t whole = -1;
    for (std::ptrdiff_t i = 0; i < std::ssize(visible); ++i) {
        if (covering(*visible[i], false)) over = i;
        if (covering(*visible[i], true)) whole = i;
    }
    for (std::ptrdiff_t i = 0; i < std::ssize(visible); ++i) {
        visible[i]->Object().SetCover(i < whole ? Cover::Whole : i < over ? Cover::Window : Cover::None);
    }
    // One on its way covers from the press that asked for it.
    const bool coming = !state.openingUI.empty();
    const Cover screen = whole >= 0 ? Cover::Whole : over >= 0 || coming ? Cover::Window : Cover::None;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (!root->IsKeptAcrossScenes()) root->SetCover(screen);
    }
}

// ---- Hiding

void UIManager::ShowUI(UIWindowBase& window) {
    // `closed` is set before the status changes, so a hook that runs in between cannot bring back
    // a window that is leaving.
    if (!window.closed && window.windowStatus == WindowStatus::Hide) window.Show();
}

void UIManager::HideUI(UIWindowBase& window) {
    UIStackManager::Cover(window);
}

void UIManager::ShowOtherUI(std::string_view name) {
    ForEach(state.open, ShowUI, name);
}

void UIManager::HideOtherUI(std::string_view name) {
    ForEach(state.open, HideUI, name);
}

// ---- Closing

void UIManager::CloseUIWindow(UIWindowBase& window, bool isPlayAnim) {
    // A window that is still coming in, or is hidden under another, ignores the call.
    if (window.windowStatus != WindowStatus::Opened) return;
    isPlayAnim ? window.StartExitAnim() : window.ExitSuccess();
}

void UIManager::CloseUIWindow(std::string_view name, bool isPlayAnim) {
    Ref<UIWindowBase> window = GetUI(name);
    // Calls off a window whose layout is still loading.
    state.openingUI.erase(std::string(name));
    if (!window) return LoggerHelper::Log("CloseUIWindow Error UI ->{}<-  not Exist!", name);
    CloseUIWindow(*window, isPlayAnim);
}

void UIManager::CloseAllUI(bool isPlayAnim) {
    // A copy, because `CompleteClose` takes windows off the list during the walk.
    for (const auto& window : Windows(state.open)) {
        if (!window) continue;
        // `CloseUIWindow` would ignore a hidden window, so that one is closed directly.
        if (isPlayAnim && window->windowStatus != WindowStatus::Hide) {
            CloseUIWindow(*window);
        } else {
            CompleteClose(*window, /*uncover=*/true);
        }
    }
}

void UIManager::CompleteClose(UIWindowBase& window, bool uncover) {
    // A second close, for instance from one of the hooks below, does nothing.
    if (std::exchange(window.closed, true)) return;

    window.RunHook("OnCompleteExitAnim", &UIWindowBase::OnCompleteExitAnim);
    window.windowStatus = WindowStatus::Closed;
    // Off the list before `OnClose`, so that the hook no longer finds this window as open.
    Remove(state.open, window);
    window.Hide();
    window.RunHook("OnClose", &UIWindowBase::OnClose);
    // Going on would make `Stacks()` load a new root.
    if (!state.root) return;  // a hook restarted the game

    Stacks().OnUIClose(window, uncover);
    UpdateCovers();
    // Kept only after the hooks, so that none of them can be handed this window while it is still
    // closing.
    if (window.reuse && !window.Object().IsBeingDestroyed()) state.hidden.push_back(window);
    ShowNextToast();
}

void UIManager::DestroyUI(UIWindowBase& window) {
    // `ForEach` walks a copy, so it can reach a window that another one's hook has just destroyed.
    if (window.Object().IsBeingDestroyed()) return;
    Log::Info("UIManager DestroyUI {}", window.Object().Name());
    Remove(state.hidden, window);
    Remove(state.open, window);
    window.RunHook("OnDestroy", &UIWindowBase::DestroyUi);
    Log::Info("CloseUIWindow 4.2 name=={}", window.UIName());
    Destroy(window.Object());
}

void UIManager::DestroyAllActiveUI() {
    ForEach(state.open, DestroyUI);
}

void UIManager::DestroyAllHideUI() {
    ForEach(state.hidden, DestroyUI);
}

void UIManager::DestroyAllUI() {
    DestroyAllActiveUI();
    DestroyAllHideUI();
}

}  // namespace pemmle
