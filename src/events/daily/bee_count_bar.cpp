/*
 * Plays the bar's single appearance as one coroutine: in from its resting place, a callback, a
 * countdown, out again, and at last the destruction of its own object. Each awaited step holds
 * back the ones after it.
 */
#include "events/daily/bee_count_bar.h"

#include "data/models/data_manager.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "game/word/level_master.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/user_guide.h"

namespace pemmle {

PEMMLE_COMPONENT(BeeCountBar);

void BeeCountBar::Describe(Fields& fields) {
    fields("beePos", beePos);
    fields("countText", countText);
}

void BeeCountBar::ShowCount(int count) const {
    countText->SetText(std::to_string(count));
}

Routine BeeCountBar::Slide(int count, Action<> appearCallback) {
    constexpr float kDistance = 320;
    constexpr float kSlideTime = 0.5f, kStayTime = 1, kGuideWait = 2;

    ShowCount(count);
    const float outside = Object().AnchoredPosition().x;
    co_await Tween::MoveAnchoredX(this, outside - kDistance, kSlideTime);
    appearCallback();
    // Not awaited, so the count runs down during the stay: it takes the first half second, and the
    // bar then shows 0 until it leaves.
    Tween::IntValue(count, 0, kSlideTime, {this, &BeeCountBar::ShowCount});
    co_await Tween::MoveAnchoredX(this, outside, kSlideTime).Delay(kStayTime);
    co_await Seconds(kGuideWait);

    // The flag is set in the callback given to the guide, not here.
    if (!DataManager::GuideData().BeeReward()) {
        LevelMaster::instance->userGuide->InitUserGuide(UserGuide::GuideType::BeeGuide,
                                                        [] { DataManager::GuideData().BeeReward = true; });
    }
    Destroy(Object());
}

}  // namespace pemmle
