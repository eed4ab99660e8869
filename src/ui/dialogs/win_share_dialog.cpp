/*
 * Opening the card borrows a sprite from the scene and starts a routine that takes the picture,
 * holds the card and closes it. The PNG goes into a static, so it outlives the window, and a
 * failed capture leaves the previous picture there.
 */
#include "ui/dialogs/win_share_dialog.h"

#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"

namespace pemmle {
namespace {

constexpr float kShownTime = 1.5f;
constexpr float kSharedHeight = 0.6f;

std::string UpperScreenAsPng() {
    Renderer renderer;
    renderer.Draw();
    PixelRect part = renderer.Frame().Bounds();
    // A frame 1000 pixels high keeps its top 600.
    part.bottom = static_cast<int>(static_cast<float>(part.bottom) * kSharedHeight);
    return EncodePng(renderer.Frame().Cropped(part));
}

}  // namespace

PEMMLE_COMPONENT(WinShareDialog);

void WinShareDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("houseBG", houseBG);
}

void WinShareDialog::OnOpen() {
    UIWindowBase::OnOpen();
    Ref<SceneObject> source = Scenes::Find("RawImage");
    if (source && source->Get<Image>()) houseBG->sprite = source->Get<Image>()->sprite;
    StartRoutine(ShootAndClose());
}

Routine WinShareDialog::ShootAndClose() {
    // Lets the frame with the new sprite finish before the screen is drawn again for the picture.
    co_await EndOfFrame();
    try {
        bytes = UpperScreenAsPng();
    } catch (const std::exception& error) {
        Log::Error("ScreenShot{}", error.what());
    }
    co_await Seconds(kShownTime);
    Close();
}

}  // namespace pemmle
