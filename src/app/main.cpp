// The game in a window.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/application.h"
#include "data/assets/pre_load_manager.h"
#include "engine/core/allocator.h"
#include "engine/core/log_output.h"
#include "engine/host/window.h"
#include "platform/device/device.h"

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
                ShowStartFailure("Pemmle", end->problem);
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
        if (!PreLoadManager::Failure().empty()) throw AssetError(PreLoadManager::Failure());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::TellPlayer(error.what());
        ShowStartFailure("Pemmle", error.what());
        return EXIT_FAILURE;
    }
}
