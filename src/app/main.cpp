// The game in a window.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/application.h"
#include "data/assets/pre_load_manager.h"
#include "engine/core/allocator.h"
#include "engine/core/log_output.h"
#include "engine/host/window.h"
#include "platform/device/device.h"

namespace {

/// What the player was told as the game ended, such as progress that could not be saved, which no frame is left to
/// show. Good news is not worth a box.
void ShowWhatIsLeftToTell() {
    using namespace pemmle;
    std::string left;
    for (const Log::Told& told : Log::TakeToldPlayer()) {
        if (told.how == Log::Telling::InPassing) continue;
        left += (left.empty() ? "" : "\n\n") + told.message;
    }
    if (!left.empty()) ShowErrorBox("Pemmle", left);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pemmle;
    Allocator::SetUp();
    try {
        CLI::App parser("Pemmle: swipe letters to fill the crossword.");
        Options options;
        if (auto end = ReadOptions(parser, options, argc, argv)) {
            // Started from a menu, the game has no terminal to say it on.
            if (!end->problem.empty()) {
                Log::TellPlayer(end->problem);
                ShowErrorBox("Pemmle", end->problem);
            }
            return end->exitCode;
        }

        std::optional<Application> application(std::in_place, options);
        Window window({.title = "Pemmle", .size = options.size.value_or(Vec2{}), .icon = "app_icon"});
        application->EnableSound();
        Device::Opened().Add(&Device::StartDesktopOpener);
        application->Start();
        window.Run();
        application.reset();  // the game ends while its window is still there
        ShowWhatIsLeftToTell();
        if (!PreLoadManager::Failure().empty()) throw AssetError(PreLoadManager::Failure());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::TellPlayer(error.what());
        ShowErrorBox("Pemmle", error.what());
        return EXIT_FAILURE;
    }
}
