/*
 * Shows a picture by address from a cache shared by all photos, or downloads it first. Load
 * cancels the previous listener, and OnDownloaded stores the result and shows it; onPhotoLoaded is
 * raised only on that download path.
 */
#include "online/photo.h"

#include "engine/layout/fields.h"
#include "framework/engine/app_engine.h"
#include "online/download_manager.h"

namespace pemmle {
namespace {

std::map<std::string, Asset<Sprite>>& Cache() {
    static std::map<std::string, Asset<Sprite>> byAddress;
    return byAddress;
}

}  // namespace

PEMMLE_COMPONENT(Photo);

void Photo::Describe(Fields& fields) {
    fields("photo", photo);
    fields("sprite", sprite);
}

void Photo::Load() {
    Cancel();
    if (sprite) photo->sprite = sprite;
    const bool isMissing = !url.empty() && !Cache().contains(url);
    photo->Object().SetActive(!isMissing);
    if (isMissing) {
        auto arrived = [this, address = url](int, const std::string& bytes) { OnDownloaded(address, bytes); };
        taskId = AppEngine::SDownloadManager->GetBytes({.OnSuccess = {this, arrived}}, url);
    } else if (!url.empty()) {
        photo->sprite = Cache()[url];
    }
}

void Photo::Cancel() {
    if (taskId >= 0) AppEngine::SDownloadManager->RemoveListener(std::exchange(taskId, -1));
}

void Photo::OnDownloaded(const std::string& address, const std::string& bytes) {
    const Asset<Sprite> picture = Sprite::FromBytes(bytes);
    if (!picture) return;
    Cache()[address] = picture;
    // The address was copied at request time, as url may have changed since; the picture is cached
    // either way, but only the current one is shown.
    if (address != url) return;
    photo->sprite = picture;
    photo->Object().SetActive(true);
    onPhotoLoaded(picture);
}

}  // namespace pemmle
