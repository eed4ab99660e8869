/*
 * Settles what happens to the top window of a layer when another joins or leaves it. An arriving
 * window first has the old top closed, hidden or left alone by its `OpenType`, then goes on the
 * stack; a leaving one is erased and may bring back the window beneath. `GameUI` windows are never
 * pushed, so they cover nothing here.
 */
#include "ui/windows/ui_stack_manager.h"

#include "engine/scene/scenes.h"
#include "framework/engine/app_engine.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

PEMMLE_COMPONENT(UIStackManager);

void UIStackManager::OnCreate() {
    AppEngine::AddDontGameObject(Object());
    Scenes::Loaded().Add({this, &UIStackManager::OnSceneLoaded});
}

void UIStackManager::OnSceneLoaded(const std::string&) {
    // The windows stay; the new scene's objects are to know what lies over them.
    UIManager::UpdateCovers();
}

std::vector<Ref<UIWindowBase>>& UIStackManager::StackOf(UIType type) {
    auto& stack = stacks[type];
    // Destroyed windows leave empty references behind, so they go first; callers may then
    // dereference `back()` after checking only for an empty stack.
    std::erase_if(stack, [](const auto& window) { return !window; });
    return stack;
}

Ref<UIWindowBase> UIStackManager::GetLastUI(UIType type) {
    if (type == UIType::GameUI) throw std::invalid_argument("CloseLastUIWindow does not support GameUI");
    const auto& stack = StackOf(type);
    return stack.empty() ? nullptr : stack.back();
}

void UIStackManager::OnUIOpen(UIWindowBase& window, OpenType type) {
    if (window.uiType == UIType::GameUI) return;
    auto& stack = StackOf(window.uiType);
    if (!stack.empty()) {
        UIWindowBase& top = *stack.back();
        if (type == OpenType::Replace) UIManager::CompleteClose(top, /*uncover=*/false);
        if (type == OpenType::Stack) Cover(top);
    }
    // Pushed last, so that the top handled above is the predecessor and not the new window.
    stack.push_back(window);
}

void UIStackManager::Cover(UIWindowBase& window) {
    if (window.windowStatus == WindowStatus::Closing) {
        // Hidden, it would never reach the end of its exit.
        UIManager::CompleteClose(window, /*uncover=*/false);
    } else if (!window.closed && window.windowStatus != WindowStatus::Hide) {
        window.Hide();
    }
}

void UIStackManager::OnUIClose(UIWindowBase& window, bool recoveryLast) {
    auto& stack = StackOf(window.uiType);
    std::erase(stack, Ref(window));
    if (!recoveryLast || stack.empty()) return;

    UIWindowBase& top = *stack.back();
    // A window left visible by `OpenType::Over` was never hidden, so it is not shown a second
    // time.
    if (top.closed || top.windowStatus != WindowStatus::Hide) return;
    top.Show();
    top.StartAnim();
}

}  // namespace pemmle
