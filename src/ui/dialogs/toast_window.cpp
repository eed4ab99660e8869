// A toast: a line of text that fades in, stays a moment and fades out. The window manager queues them.
#include <algorithm>

#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr Vec2 kPadding{110, 56};  // around the text, both sides together

/// From the middle of the canvas, as a share of its height.
float HeightShare(ToastPositionEnum position) {
    switch (position) {
        case ToastPositionEnum::high: return 0.3f;
        case ToastPositionEnum::middle: return 0;
        case ToastPositionEnum::low: return -0.3f;
        case ToastPositionEnum::verylow: return -0.45f;
    }
    return 0;
}

class ToastWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("backgroundTransform", backgroundTransform);
        fields("messageText", messageText);
    }

private:
    /// Leaves out the base's, so that the back key passes a toast by.
    void OnOpen() override {
        toastInfo = Arg<ToastInfo>(0);
        messageText->SetText(toastInfo.message);
        FitPanelToText();
        backgroundTransform->SetAnchoredPosition({0, Object().Size().y * HeightShare(toastInfo.positionEnum)});
        backgroundTransform->SetScale(toastInfo.scale);
    }

    /// The layout gives the text its greatest width.
    void FitPanelToText() {
        SceneObject& label = messageText->Object();
        label.SetHeight(messageText->PreferredHeight());
        Vec2 text{std::min(messageText->PreferredWidth(), label.Size().x), label.Size().y};
        backgroundTransform->SetSize(text + kPadding);
    }

    Routine EnterAnim() override {
        Tween fadeIn = Tween::Fade(backgroundTransform, 1, kFadeTime);
        fadeIn.OnComplete({this, &ToastWindow::OpenSuccess});
        co_await Seconds(toastInfo.time);
        fadeIn.Kill();
        co_await Tween::Fade(backgroundTransform, 0, kFadeTime);
        UIManager::CloseUIWindow(*this);
    }

    Ref<SceneObject> backgroundTransform;
    Ref<Text> messageText;
    ToastInfo toastInfo;
};

}  // namespace

PEMMLE_COMPONENT(ToastWindow);

}  // namespace pemmle
