/*
 * Polls the back key each frame and offers a press to the listeners, from the highest priority
 * down, until one returns true. The lists belong to the module instance, which the static methods
 * reach through `AppEngine`.
 */
#include "framework/input/key_event_manager.h"

#include "engine/input/input.h"
#include "framework/engine/app_engine.h"

namespace pemmle {

PEMMLE_COMPONENT(InterceptKeyEvent);

void KeyEventManager::AddBackPressListener(Priority priority, Listener listener) {
    if (!AppEngine::SKeyEventManager) return;
    auto& listeners = AppEngine::SKeyEventManager->backListeners[priority];
    // Listeners whose owners are gone are dropped here, so a list does not keep growing with them.
    std::erase_if(listeners, [](const Listener& each) { return !each; });
    // Added at the front, which makes the search in `HandleBackPress` meet the newest first.
    listeners.insert(listeners.begin(), std::move(listener));
}

void KeyEventManager::RemoveBackPressListener(Priority priority, const Listener& listener) {
    if (!AppEngine::SKeyEventManager) return;
    auto& listeners = AppEngine::SKeyEventManager->backListeners[priority];
    if (auto found = std::ranges::find(listeners, listener); found != listeners.end()) listeners.erase(found);
}

void KeyEventManager::Execute(float) {
    if (Input::BackPressed()) HandleBackPress();
}

bool KeyEventManager::HandleBackPress() {
    // Over a copy, because a window that takes the press closes and removes its listener.
    for (const auto& [priority, listeners] : std::map(backListeners)) {
        // `any_of` stops at the first true, so the listeners after it are not called.
        if (std::ranges::any_of(listeners, [](const Listener& listener) { return listener(); })) return true;
    }
    return false;
}

void InterceptKeyEvent::OnStart() {
    // At the highest priority, so this answer keeps the press from all lower ones.
    KeyEventManager::AddBackPressListener(KeyEventManager::Priority::hppp, {this, [] { return true; }});
}

}  // namespace pemmle
