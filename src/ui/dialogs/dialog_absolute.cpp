/*
 * Takes a scene dialog from its entrance to its end, where it is hidden for reuse or destroyed.
 * Show and Close start the animations, and timers lead on to ShowComplete and DoClose, which are
 * called directly when there is nothing to play. The flags isShowing and isAnimPlaying tell
 * onBackPressed whether to take the back key and whether it may close the dialog.
 */
#include "ui/dialogs/dialog_absolute.h"

#include "engine/layout/fields.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/input/key_event_manager.h"
#include "framework/runtime/timer.h"
#include "ui/windows/static_ui.h"

namespace pemmle {

PEMMLE_COMPONENT(DialogAbsolute);

void DialogAbsolute::Describe(Fields& fields) {
    fields("anim", anim);
    fields("hidingAnimation", hidingAnimation);
    fields("isStatic", isStatic);
    fields("canClose", canClose);
    fields.Handler("Show", this, &DialogAbsolute::Show);
    fields.Handler("CloseButton", this, &DialogAbsolute::Close);
    fields.Handler("ClickClose", this, &DialogAbsolute::ClickClose);
    fields.Handler("PlayButton", this, &DialogAbsolute::PlayButton);
}

void DialogAbsolute::OnStart() {
    KeyEventManager::AddBackPressListener(KeyEventManager::Priority::hpp, {this, &DialogAbsolute::onBackPressed});
}

// The key is taken even when it closes nothing, as during the entrance or with canClose off. The
// answer is worked out first because closing clears isShowing.
bool DialogAbsolute::onBackPressed() {
    const bool takesKey = isShowing || isAnimPlaying;
    if (canClose && isShowing && !isAnimPlaying) CloseByBackPress();
    return takesKey;
}

void DialogAbsolute::Show() {
    constexpr float kEnterTime = 0.5f;
    Object().SetActive(true);
    ReActive();
    isShowing = true;
    if (anim) {
        isAnimPlaying = true;
        anim->SetTrigger("show");
        Timer::Schedule(this, kEnterTime, [this] {
            isAnimPlaying = false;
            ShowComplete();
        });
    } else {
        ShowComplete();
    }
    onDialogOpened(*this);
    EventDispatcher::TriggerEvent(GlobalEvents::MapHandGuideClose);
    PlaySFX("panel_show.wav");
}

// Clearing isShowing first lets one showing close only once. With a hide clip, onDialogClosed
// comes as the clip starts, not when it ends.
void DialogAbsolute::Close() {
    if (!std::exchange(isShowing, false)) return;
    if (anim && anim->HasClip(hidingAnimation)) {
        StaticUI::Instance().isDialogInClosing = true;
        anim->SetTrigger("hide");
        Timer::Schedule(this, anim->ClipLength(hidingAnimation), &DialogAbsolute::DoClose);
    } else {
        DoClose();
    }
    onDialogClosed(*this);
    PlaySFX("panel_close.wav");
}

void DialogAbsolute::DoClose() {
    if (isStatic) {
        Leave();
        // A static dialog will be shown again, so its scale goes back to 1 whatever the hide clip
        // left.
        if (anim) anim->Object().SetScale(1);
        Hide();
    } else {
        Destroy(Object());
    }
    StaticUI::Instance().isDialogInClosing = false;
    EventDispatcher::TriggerEvent(GlobalEvents::MapHandGuideShow);
}

void DialogAbsolute::Hide() {
    // Hiding stops the entrance's timer, and a flag left set would swallow the back key for good.
    isShowing = isAnimPlaying = false;
    Object().SetActive(false);
}

void DialogAbsolute::PlayButton() {
    PlaySFX("btn_normal.wav");
}

void DialogAbsolute::ClickClose() {
    PlayButton();
    Close();
}

}  // namespace pemmle
