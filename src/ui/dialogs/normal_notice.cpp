// A notice: a banner that slides down from the top edge, stays and slides back. Its argument is the message.
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "framework/utils/x_utils.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kStayTime = 2;
constexpr float kHiddenMargin = 100;
constexpr float kNotchHeight = 45;

/// The whole window slides; the banner hangs from its middle.
class NormalNotice : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("msgText", msgText);
        fields("IphoneXSceen", iphoneXScreen);
        fields("height", height);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        bool notched = XUtils::IsIphoneX();
        float topEdge = Object().Parent()->Size().y / 2;
        BeforeMoveY = topEdge + height + kHiddenMargin;
        AfterMoveY = notched ? topEdge - kNotchHeight : topEdge;
        iphoneXScreen->SetActive(notched);
        Object().SetLocalPosition({0, BeforeMoveY});
        msgText->SetText(ArgOr<std::string>(0, "null"));
    }

    Routine EnterAnim() override {
        OpenSuccess();
        co_await Tween::MoveLocalY(Object(), AfterMoveY, kSlideTime);
        co_await Seconds(kStayTime);
        co_await Tween::MoveLocalY(Object(), BeforeMoveY, kSlideTime);
        Close();
    }

    bool HaveDataChange(const WindowArgs& newArgs) override {
        const auto* message = newArgs.Find<std::string>(0);
        return !message || *message != msgText->GetText();
    }

    Ref<Text> msgText;
    Ref<SceneObject> iphoneXScreen;  ///< fills the gap beside a notch
    float height = 100;
    float BeforeMoveY = 0;
    float AfterMoveY = 0;
};

}  // namespace

PEMMLE_COMPONENT(NormalNotice);

}  // namespace pemmle
