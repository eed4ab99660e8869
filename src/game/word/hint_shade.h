// Darkens everything but the board while a hint is at work, and takes the taps that miss it.
#pragma once

#include "engine/motion/tween.h"

namespace pemmle {

class Image;

class HintShade : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(float alpha, float seconds);
    /// Taps get through at once, while it is still fading.
    void Hide(float seconds);

    Signal<> onTap;

private:
    void OnTap() { onTap(); }
    void OnFadedOut();

    Ref<Image> image;
    Tween fade;
};

}  // namespace pemmle
