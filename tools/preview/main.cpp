// pemmle-preview: a picture of one layout over a landscape, for whoever is designing it. The game itself is not
// started.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/renderer.h"
#include "engine/layout/layout.h"
#include "engine/loop.h"
#include "engine/storage/files.h"

namespace pemmle {
namespace {

constexpr Vec2 kDefaultSize{540, 960};

struct Request {
    std::string address;
    std::string picture;
    std::string backdrop = "1_1";
    float seconds = 1;
};

SceneObject& CreateCanvas(const std::string& backdropAddress) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& backdrop = SceneObject::Create("Backdrop", canvas);
    backdrop.Stretch();
    auto& image = backdrop.Add<Image>();
    image.sprite = Assets::Load<Sprite>(backdropAddress);
    image.fit = Image::Fit::Cover;
    return canvas;
}

void Preview(const Options& options, const Request& request) {
    Screen::SetSize(options.size.value_or(kDefaultSize));
    Application application(options);
    Instantiate(Assets::Load<Layout>(request.address), CreateCanvas(request.backdrop));
    // Zero or negative seconds still run one step, so the picture is never taken before the loop
    // has run at all.
    for (int left = std::max(RoundToInt(request.seconds * Time::kFramesPerSecond), 1); left > 0; --left) Loop::Step();
    SaveScreenshot(request.picture);
}

}  // namespace
}  // namespace pemmle

int main(int argc, char** argv) {
    pemmle::Options options;
    pemmle::Request request;
    // Declared outside the try so that the folder can be removed after a failure too.
    std::string scratch;
    bool useScratch = false;
    int exitCode = 0;
    try {
        CLI::App parser("Saves a picture of one layout.", "pemmle-preview");
        parser.add_option("address", request.address, "The layout, such as GiftDialog")->required();
        parser.add_option("picture", request.picture, "The PNG file to write")->required();
        parser.add_option("--seconds", request.seconds, "Game time to run first");
        parser.add_option("--backdrop", request.backdrop, "The picture behind it");
        // ParseOptions may settle the run by itself; returning here leaves nothing behind, as no
        // folder has been made yet.
        if (auto parsed = pemmle::ParseOptions(parser, options, argc, argv)) return *parsed;

        // The player's own data is never touched.
        scratch = std::filesystem::temp_directory_path() / "pemmle-preview-XXXXXX";
        // A folder named in the options is used as it is and is not removed after the run.
        useScratch = options.dataDir.empty();
        // mkdtemp replaces the six Xs in place, so scratch holds the real path only afterwards,
        // and the options must take it after this call.
        if (useScratch && !mkdtemp(scratch.data())) throw pemmle::FileError("cannot create " + scratch);
        if (useScratch) options.dataDir = scratch;
        pemmle::Preview(options, request);
    } catch (const std::exception& error) {
        std::cerr << "pemmle-preview: " << error.what() << '\n';
        exitCode = 1;
    }
    std::error_code ignored;
    // Preview has returned or thrown by now, so its Application is gone before the folder is. This
    // overload reports file system errors through the code instead of throwing, so a folder that
    // cannot be removed leaves the exit code as it was.
    if (useScratch) std::filesystem::remove_all(scratch, ignored);
    return exitCode;
}
