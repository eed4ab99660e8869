/*
 * Shows and closes a dialog that stands in a scene, with or without an animator. Show and Close
 * change the state at once and leave the rest to a timer when there is an animation to wait for.
 * DoClose then hides a static dialog and destroys any other.
 */
#include "ui/dialogs/dialog_absoult.h"

#include "engine/layout/fields.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/input/key_event_manager.h"
#include "framework/runtime/timer.h"
#include "ui/windows/static_ui.h"

namespace pemmle {

PEMMLE_COMPONENT(DialogAbsoult);

void DialogAbsoult::Describe(Fields& fields) {
    fields("anim", anim);
    fields("hidingAnimation", hidingAnimation);
    fields("isStatic", isStatic);
    fields("canClose", canClose);
    fields.Handler("Show", this, &DialogAbsoult::Show);
    fields.Handler("CloseButton", this, &DialogAbsoult::Close);
    fields.Handler("ClickClose", this, &DialogAbsoult::ClickClose);
    fields.Handler("PlayButton", this, &DialogAbsoult::PlayButton);
}

void DialogAbsoult::OnStart() {
    // Added once rather than at each showing, so onBackPressed goes by the flags to pass the key
    // on while the dialog is hidden.
    KeyEventManager::AddBackPressListener(KeyEventManager::Priority::hpp, {this, &DialogAbsoult::onBackPressed});
}

bool DialogAbsoult::onBackPressed() {
    const bool takesKey = isShowing || isAnimPlaying;
    if (canClose && isShowing && !isAnimPlaying) CloseByBackPress();
    return takesKey;
}

// With an animator, ShowComplete follows onDialogOpened after 0.5 seconds, whatever the clip's
// length; without one it comes before onDialogOpened.
void DialogAbsoult::Show() {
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

void DialogAbsoult::Close() {
    // A repeated call during the hide clip stops here, so it neither starts a second timer nor
    // reports the closing twice.
    if (!std::exchange(isShowing, false)) return;
    if (anim && anim->HasClip(hidingAnimation)) {
        StaticUI::Instance().isDialogInClosing = true;
        anim->SetTrigger("hide");
        Timer::Schedule(this, anim->ClipLength(hidingAnimation), &DialogAbsoult::DoClose);
    } else {
        DoClose();
    }
    onDialogClosed(*this);
    PlaySFX("panel_close.wav");
}

void DialogAbsoult::DoClose() {
    if (isStatic) {
        Leave();
        if (anim) anim->Object().SetScale(1);
        Hide();
    } else {
        Destroy(Object());
    }
    StaticUI::Instance().isDialogInClosing = false;
    EventDispatcher::TriggerEvent(GlobalEvents::MapHandGuideShow);
}

// Closed 0.1 seconds into its entrance with a hide clip of 0.2, a static dialog gets here at 0.3,
// before the entrance's timer at 0.5 could clear isAnimPlaying.
void DialogAbsoult::Hide() {
    // Hiding stops the entrance's timer, and a flag left set would swallow the back key for good.
    isShowing = isAnimPlaying = false;
    Object().SetActive(false);
}

void DialogAbsoult::PlayButton() {
    PlaySFX("btn_normal.wav");
}

void DialogAbsoult::ClickClose() {
    PlayButton();
    Close();
}

}  // namespace pemmle
