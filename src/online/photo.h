// Shows a player's picture from the web. Pictures are kept for the whole run.
#pragma once

#include <string>

#include "engine/draw/image.h"

namespace pemmle {

class Photo : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows `sprite` if there is one, and then the picture at `url`. The image is hidden while that is on its way.
    void Load();
    /// Drops the picture that is on its way.
    void Cancel();

    std::string url;
    Asset<Sprite> sprite;
    Action<const Asset<Sprite>&> onPhotoLoaded;

private:
    void OnDownloaded(const std::string& address, const std::string& bytes);

    Ref<Image> photo;
    int taskId = -1;
};

}  // namespace pemmle
