// A bar and a number that run up to their values. The caller runs the routines.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/slider.h"

namespace pemmle {

/// Every one of its parts is optional.
class AnimatedSlider : public Component {
public:
    void Describe(Fields& fields) override;

    void SetProgress(int current, int total);
    /// A value below the one on show is shown at once. `sound` may be empty.
    Routine SetProgressWithAni(int target, int total, std::string sound, bool isAni = true);
    int CurrentTarget() const { return targetValue; }

private:
    Routine ChangeProgress(int target, std::string sound);
    void UpdateProgress();
    void SetCompletedTextActive(bool active);

    Ref<Slider> slider;
    Ref<FilledGraphic> imageSlider;
    Ref<Text> text;
    Ref<SceneObject> completedText;  ///< takes the label's place when the bar is full
    /// The part of the bar that is used until it is full.
    float sliderRangeMin = 0, sliderRangeMax = 1;
    int progressTextFormat = 0;  ///< a text's number; 0 shows "3/10"
    float animTime = 0.5f;

    int targetValue = 0;
    int totalValue = 1;
    float currentValue = 0;
};

/// Counts in the label on its object.
class AnimatedText : public Component {
public:
    void Describe(Fields& fields) override;

    void SetValue(float value);
    Routine ChangeToTargetWithAni(float target, float duration);

protected:
    void OnCreate() override { SetValue(cur); }

private:
    std::string postfix;
    float cur = 0;
};

}  // namespace pemmle
