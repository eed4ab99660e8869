// The player's social profile in the settings panel.
#pragma once

#include "engine/scene/component.h"

namespace pemmle {

class FBSettingUserImage : public Component {
public:
    /// Shows the picture and the name, or else the sign-in button.
    void LoadFbUserPicture() {}  // TODO(online)
};

}  // namespace pemmle
