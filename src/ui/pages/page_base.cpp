/*
 * Takes a page through opening and closing as coroutines that run hooks and send events around an
 * animation, while an optional black mask fades along. Both directions take a new number from one
 * shared counter, and a routine that finds a newer number after a wait stops without its remaining
 * steps. Close itself goes through the page manager, which starts the closing routine here.
 */
#include "ui/pages/page_base.h"

#include "engine/draw/shape.h"
#include "framework/events/event_key.h"
#include "ui/pages/page_manager.h"

namespace pemmle {

PEMMLE_COMPONENT(PageBase);

void PageBase::Describe(Fields& fields) {
    fields.Handler("Close", this, &PageBase::Close);
}

void PageBase::Init(const UISystemConfig_Data& row) {
    pageConfig = &row;
    Object().SetName(row.Name);
    // A negative alpha means no mask at all, and SetMask then does nothing; zero still makes an
    // invisible one that takes touches.
    if (row.MaskAlpha < 0) return;
    mPageMask = Object().Add<Shape>();
    mPageMask->color = Colors::kBlack.WithAlpha(0);
    mPageMask->raycastTarget = true;
}

void PageBase::Close() {
    PageManager::Instance().ClosePage(*this);
}

Routine PageBase::OpenPage(std::any param, bool playAnimation, bool isBack) {
    Ref<PageBase> self = this;
    int turn = ++switches;
    // If an opening took number 1 and a closing takes 2 during the entrance, the opening stops and
    // isOpened stays false. The reference is tested first, because the page may be destroyed
    // meanwhile.
    auto overtaken = [&] { return !self || switches != turn; };

    isOpen = true;
    pageParam = std::move(param);
    OnBeginOpen(isBack);
    if (overtaken()) co_return;
    EventDispatcher::TriggerEvent(EventKey::E_PageBeginOpen, Name(), *this);
    RegisterEvents();
    co_await Show(playAnimation);
    if (overtaken()) co_return;
    OnOpened(isBack);
    if (overtaken()) co_return;
    isOpened = true;
    EventDispatcher::TriggerEvent(EventKey::E_PageOpened, Name(), *this);
}

Routine PageBase::ClosePage(bool playAnimation) {
    Ref<PageBase> self = this;
    int turn = ++switches;

    isOpen = false;
    isOpened = false;
    UnregisterEvents();
    OnBeginClose();
    EventDispatcher::TriggerEvent(EventKey::E_PageBeginClose, Name(), *this);
    if (switches != turn) co_return;
    co_await Hide(playAnimation);
    if (!self || switches != turn) co_return;
    OnClosed();
    EventDispatcher::TriggerEvent(EventKey::E_PageClosed, Name(), *this);
}

void PageBase::Reopen(std::any param) {
    pageParam = std::move(param);
    Object().MoveToFront();
    OnReopen();
}

void PageBase::OnBeginShow(bool playAnimation) {
    Object().MoveToFront();
    SetMask(true, playAnimation);
}

void PageBase::OnBeginHide(bool playAnimation) {
    SetMask(false, playAnimation);
}

void PageBase::SetMask(bool show, bool playAnimation) {
    if (!mPageMask) return;
    float alpha = show ? pageConfig->MaskAlpha : 0;
    float seconds = playAnimation ? GetAnimationTime(show) : 0;
    // A fade still running from the last switch would go on changing the alpha against the new
    // one.
    maskFade.Kill();
    if (seconds > 0) {
        maskFade = Tween::Fade(mPageMask, alpha, seconds);
    } else {
        mPageMask->SetAlpha(alpha);
    }
}

void PageBase::OnCoveredByOtherPage() {
    Log::Info("{} is covered by other page!", Name());
}

void PageBase::OnCoverPageRemove(const std::string&) {
    Log::Info("{} cover is removed!", Name());
}

}  // namespace pemmle
