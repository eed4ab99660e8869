#include "framework/utils/scene_snapshots.h"

#include "data/storage/u_player_prefs.h"
#include "engine/draw/renderer.h"

namespace pemmle::XUtils {

namespace {

constexpr float kSnapshotRatio = 0.1f;
constexpr Pixel kOpaque = 0xFF000000;

std::string FileOf(std::string_view sceneIndex) {
    return fmt::format("Scene{}.png", sceneIndex);
}

}  // namespace

Bitmap TextureCut(const Bitmap& picture, float ratio) {
    auto cut = [ratio](int size) { return static_cast<int>(static_cast<float>(size) * ratio); };
    auto source = [ratio](int at, int size) {
        return std::min(static_cast<int>(static_cast<float>(at) / ratio), size - 1);
    };
    Bitmap small(cut(picture.width), cut(picture.height));
    for (int y = 0; y < small.height; ++y) {
        const Pixel* row = picture.Row(source(y, picture.height));
        for (int x = 0; x < small.width; ++x) small.Row(y)[x] = row[source(x, picture.width)] | kOpaque;
    }
    return small;
}

void SaveImage(const Bitmap& picture, std::string_view sceneIndex) {
    UPlayerPrefs::SaveStringInFileAsync(EncodePng(TextureCut(picture, kSnapshotRatio)), FileOf(sceneIndex));
}

bool HasImage(std::string_view sceneIndex) {
    return UPlayerPrefs::HasFile(FileOf(sceneIndex));
}

void DeleteSceneImage(std::string_view sceneIndex) {
    UPlayerPrefs::DeleteFile(FileOf(sceneIndex));
}

Asset<Sprite> GetImage(std::string_view sceneIndex) {
    return HasImage(sceneIndex) ? Sprite::FromBytes(UPlayerPrefs::LoadFileByBytes(FileOf(sceneIndex))) : nullptr;
}

void StartRead(std::string_view sceneIndex, Action<Asset<Sprite>> done) {
    auto decode = [done = std::move(done)](const std::string& bytes) {
        if (Asset<Sprite> sprite = Sprite::FromBytes(bytes)) done(sprite);
    };
    if (HasImage(sceneIndex)) UPlayerPrefs::LoadFileAsync(FileOf(sceneIndex), Unowned(decode));
}

}  // namespace pemmle::XUtils
