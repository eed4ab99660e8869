/*
 * Turns button clicks into scene changes, a folding menu and a shake, and pops some buttons up
 * once. MyButton subscribes when it starts and passes clicks to a virtual method, through which
 * ButtonPlay reaches ScreenFader. ButtonSetting registers a handler by name instead and keeps its
 * state in the menu's animator. ButtonPopUpAnimation waits for a call to PlayAni and remembers in
 * UPlayerPrefs what has been shown.
 */
#include "ui/widgets/my_button.h"

#include "data/storage/u_player_prefs.h"
#include "engine/motion/animator.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "ui/widgets/screen_fader.h"

namespace pemmle {
namespace {

/// Starts a scene.
class ButtonPlay : public MyButton {
public:
    void Describe(Fields& fields) override {
        fields("gotoIndex", gotoIndex);
        fields("useScreenFader", useScreenFader);
    }
    void OnButtonClick() override { ScreenFader::LoadScene(gotoIndex, useScreenFader); }

private:
    // Position in ScreenFader's scene table, where 1 is the home screen; a value outside 0 to 3
    // throws when the scene is loaded.
    int gotoIndex = 1;
    bool useScreenFader = false;
};

/// Unfolds and folds a menu, whose animator has the parameter "IsPlay".
class ButtonSetting : public Component {
public:
    void Describe(Fields& fields) override {
        fields("menu", menu);
        fields("items", items);
        fields.Handler("OnClick", this, &ButtonSetting::OnClick);
    }

protected:
    void OnStart() override { menu->Object().SetActive(true); }

private:
    void OnClick() {
        // The animator's own parameter is the only record of the state, so items and menu follow
        // whatever it holds now.
        bool unfold = !menu->GetBool("IsPlay");
        for (const auto& item : items) item->SetActive(unfold);
        menu->SetBool("IsPlay", unfold);
    }

    Ref<Animator> menu;
    std::vector<Ref<SceneObject>> items;
};

}  // namespace

PEMMLE_COMPONENT(MyButton);
PEMMLE_COMPONENT(ButtonPlay);
PEMMLE_COMPONENT(ButtonSetting);
PEMMLE_COMPONENT(ScaleButton);
PEMMLE_COMPONENT(ButtonPopUpAnimation);

void MyButton::OnStart() {
    button = Object().Get<Button>();
    if (button) button->onClick.Add({this, &MyButton::OnButtonClick});
}

void ScaleButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("ScaleStrength", scaleStrength);
}

void ScaleButton::Shake() {
    constexpr float kScaleTime = 0.3f;
    shake.Kill(Finish::Yes);  // back to its own scale, so that quick clicks do not add up
    shake = Tween::ShakeScale(this, scaleStrength, kScaleTime);
}

void ButtonPopUpAnimation::PlayAni(ButtonPopUpAni which, float waitTime) {
    std::string key = EnumName(which);
    // The enumerator's name is the stored key, so renaming one makes its button pop up again on
    // existing installs.
    if (UPlayerPrefs::GetBool(key)) return Object().SetActive(true);
    UPlayerPrefs::SetBool(key, true);

    Ref<Animator> animator = Object().Get<Animator>();
    if (!animator) return;
    // Hidden only once an animator is found, as nothing would show the button again after the
    // return above.
    Object().SetActive(false);
    // Not a routine of its own, as the button is hidden until then.
    Timer::Schedule(Loom::Current(), waitTime, {this, [this, animator] {
                                                    Object().SetActive(true);
                                                    animator->SetTrigger("TanChu");
                                                }});
}

}  // namespace pemmle
