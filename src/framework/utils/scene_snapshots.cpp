/*
 * Keeps one shrunken PNG for each scene index in the data folder. Saving shrinks and encodes on
 * the calling thread and leaves only the file write to the background. Reading is either direct,
 * through GetImage, or split by StartRead, which reads in the background and decodes on the main
 * thread. FileOf alone forms the file name, so saving, finding, reading and deleting agree on it.
 */
#include "framework/utils/scene_snapshots.h"

#include "engine/draw/renderer.h"
#include "engine/storage/files.h"
#include "framework/runtime/loom.h"

namespace pemmle::XUtils {

namespace {

constexpr float kSnapshotRatio = 0.1f;
constexpr Pixel kOpaque = 0xFF000000;

std::string FileOf(std::string_view sceneIndex) {
    return fmt::format("Scene{}.png", sceneIndex);
}

std::string Read(std::string_view file) {
    return Files::Read(Files::InDataFolder(file));
}

}  // namespace

Bitmap TextureCut(const Bitmap& picture, float ratio) {
    // Sizes are cut down, not rounded: 1125 at a ratio of 0.1 becomes 112, and a side under 10
    // pixels becomes 0.
    auto cut = [ratio](int size) { return static_cast<int>(static_cast<float>(size) * ratio); };
    // At a ratio of 0.1, column 5 of the small picture comes from column 50 of the large one. The
    // upper limit keeps float rounding from reaching past the last row or column.
    auto source = [ratio](int at, int size) {
        return std::min(static_cast<int>(static_cast<float>(at) / ratio), size - 1);
    };
    Bitmap small(cut(picture.width), cut(picture.height));
    for (int y = 0; y < small.height; ++y) {
        const Pixel* row = picture.Row(source(y, picture.height));
        // The OR fills the alpha byte and leaves the colour bits as they are.
        for (int x = 0; x < small.width; ++x) small.Row(y)[x] = row[source(x, picture.width)] | kOpaque;
    }
    return small;
}

void SaveImage(const Bitmap& picture, std::string_view sceneIndex) {
    // The captures are computed before the task starts and are owned by it, so the caller may drop
    // or change the picture and the index as soon as this returns.
    Loom::RunAsync([bytes = EncodePng(TextureCut(picture, kSnapshotRatio)), file = FileOf(sceneIndex)] {
        Files::Write(Files::InDataFolder(file), bytes);
    });
}

bool HasImage(std::string_view sceneIndex) {
    return Files::ExistsInDataFolder(FileOf(sceneIndex));
}

void DeleteSceneImage(std::string_view sceneIndex) {
    if (HasImage(sceneIndex)) Files::Delete(Files::InDataFolder(FileOf(sceneIndex)));
}

Asset<Sprite> GetImage(std::string_view sceneIndex) {
    return HasImage(sceneIndex) ? Sprite::FromBytes(Read(FileOf(sceneIndex))) : nullptr;
}

// `done` runs on the main thread and only with a usable sprite. A damaged file, like a missing
// one, brings no call, so callers must not wait for an answer.
void StartRead(std::string_view sceneIndex, Action<Asset<Sprite>> done) {
    auto decode = [done = std::move(done)](const std::string& bytes) {
        if (Asset<Sprite> sprite = Sprite::FromBytes(bytes)) done(sprite);
    };
    if (!HasImage(sceneIndex)) return;
    Loom::RunAsync([file = FileOf(sceneIndex), decode = std::move(decode)] {
        // `bytes` is filled while this inner function is being built, which happens in the
        // background; only the decoding waits for the main thread.
        Loom::QueueOnMainThread(Unowned([bytes = Read(file), decode] { decode(bytes); }));
    });
}

}  // namespace pemmle::XUtils
