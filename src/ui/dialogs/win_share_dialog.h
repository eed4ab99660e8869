// A card that shows for a moment, so that a picture of it can be taken for sharing.
#pragma once

#include "engine/draw/image.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {

class WinShareDialog : public UIWindowBase {
public:
    /// The last picture, as a PNG file: the upper part of the screen.
    static inline std::string bytes;

    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;

private:
    Routine ShootAndClose();

    Ref<Image> houseBG;  ///< takes the picture of the scene's object "RawImage", when it has one
};

}  // namespace pemmle
