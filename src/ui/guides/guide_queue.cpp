#include "ui/guides/guide_queue.h"

#include "engine/core/time.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

Ref<GuideQueue> current;

/// The pop-ups of a screen open one a frame as it comes up, and a guide behind them would point at what the player
/// cannot reach.
constexpr float kQuietTime = 0.5f;

}  // namespace

PEMMLE_COMPONENT(GuideQueue);

void GuideQueue::OnCreate() {
    current = this;
}

void GuideQueue::OnDestroy() {
    if (current.Get() == this) current = nullptr;
}

void GuideQueue::Ask(Ref<Component> host, Action<> show, Lasting lasting) {
    if (!host) return;
    if (!current) return show();
    if (current->Has(*host)) return;
    std::vector<Turn>& waiting = current->waiting;
    auto place =
        lasting == Lasting::UntilUsed ? waiting.end() : std::ranges::find(waiting, Lasting::UntilUsed, &Turn::lasting);
    waiting.insert(place, {host, std::move(show), lasting});
}

void GuideQueue::Done(const Component& host) {
    if (!current) return;
    std::erase_if(current->waiting, [&](const Turn& turn) { return turn.host.Get() == &host; });
    if (current->showing.Get() == &host) current->showing = nullptr;
}

bool GuideQueue::ShowingUntilTapped() {
    return current && current->showing && current->showingLasting == Lasting::UntilTapped;
}

bool GuideQueue::Has(const Component& host) const {
    return showing.Get() == &host ||
           std::ranges::any_of(waiting, [&](const Turn& turn) { return turn.host.Get() == &host; });
}

void GuideQueue::Update() {
    // A host that hides itself is done; one whose parent hides for a moment is not.
    if (showing && !showing->Object().ActiveSelf()) showing = nullptr;
    quietTime = UIManager::IsShowingUI() ? 0 : quietTime + Time::Delta();
    ShowNext();
}

double GuideQueue::StillFor() const {
    if (showing && !showing->Object().ActiveSelf()) return 0;
    bool anyWaiting = std::ranges::any_of(waiting, [](const Turn& turn) { return bool(turn.host); });
    if (showing || !anyWaiting) return kStillForever;
    // A window that closes does so in a frame, after which the quiet time counts again.
    if (UIManager::IsShowingUI()) return kStillForever;
    return Time::RealSecondsFor(kQuietTime - quietTime);
}

void GuideQueue::ShowNext() {
    std::erase_if(waiting, [](const Turn& turn) { return !turn.host; });
    if (showing || waiting.empty() || quietTime < kQuietTime) return;
    Turn next = std::move(waiting.front());
    waiting.erase(waiting.begin());
    showing = next.host;
    showingLasting = next.lasting;
    next.show();
}

}  // namespace pemmle
