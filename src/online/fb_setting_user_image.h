// The player's social profile in the settings panel.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace pemmle {

class Button;
class Image;
class Text;

class FBSettingUserImage : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the picture and the name, or else the sign-in button.
    void LoadFbUserPicture();

protected:
    void OnCreate() override;

private:
    void ShowPicture(int downloadId, const std::string& bytes);

    Ref<Button> button;
    Ref<Image> picture;
    Ref<SceneObject> defaultHead, signInIcon;
    Ref<Text> name;
};

}  // namespace pemmle
