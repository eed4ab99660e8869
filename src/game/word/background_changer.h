// The landscape behind the board, which cross-fades when the subworld changes.
#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Image;
class Sprite;

class BackgroundChanger : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the current subworld's picture.
    virtual void RestartBG();

protected:
    void OnStart() override { RestartBG(); }
    void OnBackgroundChanged(const std::string& address);

private:
    void OnTextureLoaded(Asset<Sprite> sprite);

    Ref<Image> front, back;  ///< they change places at every fade
    std::string picture;     ///< when the layout names one, it is shown whatever the subworld
    std::string currentUrl;
};

}  // namespace pemmle
