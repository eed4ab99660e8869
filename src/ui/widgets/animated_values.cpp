/*
 * Runs a bar and a label up to a number with linear tweens that write each step through one
 * setter. A new run first kills the tweens its component owns, so two never write the same value.
 * The slider keeps the value on show apart from its target, and a later run starts from what is on
 * show.
 */
#include "ui/widgets/animated_values.h"

#include "data/text/language_manager.h"
#include "engine/motion/tween.h"
#include "framework/commands/command_channel.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

PEMMLE_COMPONENT(AnimatedSlider);
PEMMLE_COMPONENT(AnimatedText);

void AnimatedSlider::Describe(Fields& fields) {
    fields("slider", slider);
    fields("imageSlider", imageSlider);
    fields("text", text);
    fields("completedText", completedText);
    fields("sliderRangeMin", sliderRangeMin);
    fields("sliderRangeMax", sliderRangeMax);
    fields("progressTextFormat", progressTextFormat);
    fields("animTime", animTime);
}

void AnimatedSlider::SetProgress(int current, int total) {
    Tween::KillOwnedBy(this);
    // A negative total counts as 1. A total of 0 stays 0, so a current value of 0 or more is then
    // complete.
    totalValue = total < 0 ? 1 : total;
    targetValue = std::min(current, totalValue);
    currentValue = static_cast<float>(targetValue);
    UpdateProgress();
    // Has to follow UpdateProgress, which writes the label that a full bar blanks again.
    SetCompletedTextActive(targetValue == totalValue);
}

Routine AnimatedSlider::SetProgressWithAni(int target, int total, std::string sound, bool isAni) {
    // On a hidden object the call changes nothing, not even the total.
    if (!Object().ActiveInScene()) co_return;
    if (!isAni || currentValue > static_cast<float>(target)) co_return SetProgress(target, total);
    totalValue = total < 0 ? 1 : total;
    // Shows the old value against the new total before the run starts.
    UpdateProgress();
    co_await ChangeProgress(target, std::move(sound));
}

Routine AnimatedSlider::ChangeProgress(int target, std::string sound) {
    constexpr float kPauseWhenFull = 0.5f;
    targetValue = std::min(target, totalValue);
    if (currentValue == static_cast<float>(targetValue)) co_return;
    if (!sound.empty()) PlaySFX(sound);

    Action<float> show{this, [this](float value) {
                           currentValue = value;
                           UpdateProgress();
                       }};
    Tween::KillOwnedBy(this);
    Sequence run(this);
    run.Append(Tween::Value(currentValue, static_cast<float>(targetValue), animTime, show).Ease(Ease::Linear));
    // The full count stays readable for this pause before the completed text replaces it.
    if (targetValue == totalValue) run.Interval(kPauseWhenFull).Call({this, [this] { SetCompletedTextActive(true); }});
    co_await run;
}

void AnimatedSlider::UpdateProgress() {
    float share = XUtils::GetPercent(currentValue, static_cast<float>(totalValue));
    // With a range of 0.1 to 0.9, a share of 0.25 becomes 0.3. A full share skips the range, so
    // the bar still fills to 1.
    if (share < 1) share = Lerp(sliderRangeMin, sliderRangeMax, share);
    if (slider) slider->SetValue(share);
    if (imageSlider) imageSlider->fillAmount = share;
    if (!text) return;
    // Fractions are cut off during a run: 3.7 of 10 shows as 3.
    int shown = static_cast<int>(currentValue);
    text->SetText(progressTextFormat != 0 ? LocalLanguage::Item(progressTextFormat, shown, totalValue)
                                          : fmt::format("{}/{}", shown, totalValue));
}

void AnimatedSlider::SetCompletedTextActive(bool active) {
    if (!completedText) return;
    completedText->SetActive(active);
    if (active && text) text->SetText("");
}

void AnimatedText::Describe(Fields& fields) {
    fields("postfix", postfix);
}

void AnimatedText::SetValue(float value) {
    // Kept at each step, so that a run cut short hands its number on to the next one.
    cur = value;
    Object().Get<Text>()->SetText(fmt::format("{}{}", static_cast<int>(value), postfix));
}

Routine AnimatedText::ChangeToTargetWithAni(float target, float duration) {
    Tween::KillOwnedBy(this);
    Tween count = Tween::Value(cur, target, duration, {this, &AnimatedText::SetValue}).Ease(Ease::Linear);
    co_await count;
}

}  // namespace pemmle
