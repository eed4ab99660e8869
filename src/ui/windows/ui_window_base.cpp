/*
 * Carries a window through its statuses and runs its hooks on the way. `Show` goes from Opening to
 * Opened within one call, and the entrance then plays as a routine that ends in `OpenSuccess`
 * again. `Close` goes through `UIManager`, `StartExitAnim` marks the window Closing, and
 * `ExitSuccess` hands it back to the manager to finish. Routines can outlive the status they began
 * in, so most steps check `windowStatus` first.
 */
#include "ui/windows/ui_window_base.h"

#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/input/key_event_manager.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

PEMMLE_COMPONENT(UIWindowBase);

void UIBase::Init(int id) {
    uiId = id;
    OnUiCreate();
}

void UIWindowBase::Describe(Fields& fields) {
    fields("m_UIType", uiType);
    fields("canClose", canClose);
    fields("ReUse", reuse);
    fields("coversScreen", coversScreen);
    fields("anim", anim);
    fields("hidingAnimation", hidingAnimation);
    fields.Handler("Close", this, &UIWindowBase::Close);
}

void UIWindowBase::RunHook(std::string_view stage, void (UIWindowBase::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        // A window that fails while it is torn down is gone all the same, so its name adds nothing.
        Log::Write(LogLevel::Exception,
                   stage == "OnDestroy" ? fmt::format("OnDestroy :{}", ExceptionText(error))
                                        : fmt::format("{} {} Exception: {}", UIName(), stage, ExceptionText(error)));
    }
}

// ---- Opening

void UIWindowBase::OnOpen() {
    KeyEventManager::AddBackPressListener(KeyEventManager::Priority::hppp, {this, &UIWindowBase::onBackPressed});
}

void UIWindowBase::Show(std::string_view stage) {
    windowStatus = WindowStatus::Opening;
    Object().SetActive(true);
    RunHook(stage, &UIWindowBase::OnShow);
    OpenSuccess();
}

void UIWindowBase::StartAnim() {
    // A hook may have closed or covered the window already.
    if (windowStatus == WindowStatus::Opened) StartRoutine(EnterAnim());
}

Routine UIWindowBase::EnterAnim() {
    // The qualified call runs this class's version, even where a subclass overrides
    // `ShowAnimation`.
    UIWindowBase::ShowAnimation();
    co_await Seconds(kEnterTime);
    OpenSuccess();
}

void UIWindowBase::ShowAnimation() {
    if (IsAnimated()) anim->SetTrigger("show");
}

void UIWindowBase::OpenSuccess() {
    // The entrance may end after the window was covered or began to close. Hide and Closing must
    // then stand, or a hidden window would count as opened.
    if (windowStatus != WindowStatus::Opening && windowStatus != WindowStatus::Opened) return;
    windowStatus = WindowStatus::Opened;
    UIManager::UpdateCovers();
    RunHook("OnCompleteEnterAnim", &UIWindowBase::OnCompleteEnterAnim);
    Guarded([this] { openedCallback(*this); });
}

// ---- Closing

bool UIWindowBase::onBackPressed() {
    if (canClose && windowStatus == WindowStatus::Opened) {
        CloseByBackPress();
        return true;
    }
    // While the window comes or goes the key is swallowed. An opened window with `canClose` off
    // answers false instead.
    return windowStatus == WindowStatus::Opening || windowStatus == WindowStatus::Closing;
}

void UIWindowBase::Close() {
    // A second press during the exit finds Closing and does nothing, so neither the close nor its
    // sound is repeated.
    if (windowStatus != WindowStatus::Opened) return;
    UIManager::CloseUIWindow(*this);
    if (uiName != UIKeys::NormalNotice) PlaySFX("panel_close.wav");
}

void UIWindowBase::StartExitAnim() {
    windowStatus = WindowStatus::Closing;
    UIManager::UpdateCovers();
    // With no clip to wait for, or an inactive object, the close completes within this call.
    if (!IsAnimated() || !Object().ActiveInScene()) return ExitSuccess();
    anim->SetTrigger("hide");
    StartRoutine(RunExitAnim());
}

Routine UIWindowBase::RunExitAnim() {
    try {
        co_await ExitAnim();
    } catch (const std::exception& error) {
        // Left half closed, the window would block the game for good.
        Log::Exception(error);
        // Only a failed exit is finished here; a normal one calls `ExitSuccess` itself.
        ExitSuccess();
    }
}

Routine UIWindowBase::ExitAnim() {
    co_await Seconds(anim->ClipLength(hidingAnimation));
    ExitSuccess();
}

void UIWindowBase::ExitSuccess() {
    UIManager::CompleteClose(*this, /*uncover=*/true);
}

void UIWindowBase::OnCompleteExitAnim() {
    if (!reuse) UIManager::DestroyUI(*this);
}

void UIWindowBase::Hide() {
    // The hook runs while the object is still active and the old status stands; covers are worked
    // out only after both have changed.
    RunHook("OnHide", &UIWindowBase::OnHide);
    windowStatus = WindowStatus::Hide;
    Object().SetActive(false);
    UIManager::UpdateCovers();
}

void UIWindowBase::OnClose() {
    // The arguments must match those in `OnOpen`, or the listener would stay registered.
    KeyEventManager::RemoveBackPressListener(KeyEventManager::Priority::hppp, {this, &UIWindowBase::onBackPressed});
    EventDispatcher::TriggerEvent(GlobalEvents::CloseUI, UIName());
    closedCallback(*this);
}

}  // namespace pemmle
