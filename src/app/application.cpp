/*
 * Brings one launch of the game up and takes it down again. The constructor reads the assets and
 * settings, takes the data folder, opens the log and preferences there, installs the game parts,
 * and last either starts the embedded backend or prepares for the server named in the options.
 * Settings::Launch() carries the outcome: OpenAssetsAndSettings fills it, and the last step adds
 * the server's token or the embedded address. A missing asset folder or a bad token throws out of
 * the constructor, while a log file that cannot be opened or a backend DataError is reported and
 * the start goes on.
 */
#include "app/application.h"

#include "app/embedded_backend.h"
#include "app/game_parts.h"
#include "backend/core/access.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/deferred.h"
#include "engine/core/log_output.h"
#include "engine/core/settings.h"
#include "engine/loop.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/engine/framework_const.h"
#include "ui/guides/sorting.h"

namespace pemmle {
namespace {

constexpr const char* kTokenSetting = "backend.token";

/// A server named with --server takes only requests with its token, which the settings give.
std::string TokenOfServer(const std::string& url) {
    // Reads the merged settings, so OpenAssetsAndSettings must have run first.
    const std::string token = Settings::GetString(kTokenSetting);
    if (auto problem = backend::TokenProblem(token)) {
        throw SettingsError(
            fmt::format("The server at {} answers only with its token, and {}. Put it in a settings file as "
                        "{{\"backend\": {{\"token\": \"...\"}}}}, and name that file with --settings.",
                        url, token.empty() ? "the settings give none" : *problem));
    }
    return token;
}

void OpenAssetsAndSettings(const Options& options) {
    const std::filesystem::path& assets = options.assets;
    if (!std::filesystem::is_directory(assets)) {
        throw FileError(fmt::format("The asset folder {} does not exist.", assets.string()));
    }
    // The order decides which value counts: the player's file is laid over the one from the
    // assets.
    Settings::Clear();
    Settings::OverlayFile(assets / "settings.json");
    if (!options.settings.empty()) Settings::OverlayFile(options.settings);
    // Replaces the whole launch record, so serverToken keeps its default until the constructor
    // sets it.
    Settings::Launch() = {.debug = options.debug, .serverUrl = options.server};
    Assets::Mount(assets);
}

}  // namespace

Application::Application(Options launchOptions) : options(std::move(launchOptions)) {
    Log::SetVerbose(options.debug);
    if (options.assets.empty()) options.assets = DefaultAssetFolder();
    OpenAssetsAndSettings(options);

    // The lock, the log and the preferences all find their place through this folder, so it is set
    // before them.
    Files::SetDataFolder(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir);
    lock = std::make_unique<FolderLock>(Files::DataFolder());
    OpenLog();
    Log::Info("Pemmle {} starts", Settings::Version());
    if (Deferred::Guarding()) Log::Info("What a timer or a routine stores of what a player holds is refused");
    Prefs::Open(Files::InDataFolder("prefs.db"));

    Http::SetReachable(!options.offline);
    Sorting::SetUpLayers();
    InstallGameParts();
    if (options.server.empty()) {
        // StartBackend fills in serverUrl itself; with a named server it already holds that
        // address, and just the token is added.
        StartBackend();
    } else {
        Settings::Launch().serverToken = TokenOfServer(options.server);
    }
}

void Application::OpenLog() {
    const std::filesystem::path file = Files::InDataFolder("pemmle.log");
    try {
        Log::OpenFile(file);
    } catch (const std::exception& error) {
        // The first check tells the player when the whole folder takes no writes; the message
        // about the file is for the case where the folder is fine.
        Log::Info("No log file: {}", error.what());
        if (!Files::TellIfUnwritable(Files::DataFolder())) {
            Log::TellPlayer(
                fmt::format("The game keeps no log this time: the file {} cannot be written to.", file.string()));
        }
    }
}

void Application::StartBackend() {
    try {
        backend = std::make_unique<EmbeddedBackend>(Files::DataFolder(), options.assets);
        // Set after the backend is built, so when construction throws, serverUrl stays empty.
        Settings::Launch().serverUrl = EmbeddedBackend::kUrl;
    } catch (const backend::DataError& error) {
        // Like a device without a network, the game can still be played; its requests fail at once.
        const std::string lost = fmt::format("{} Until then the game plays without its online parts.", error.what());
        // A folder that takes no writes is told once, in its own words, but what it costs here must still be logged.
        if (Files::TellIfUnwritable(Files::DataFolder())) {
            Log::Error("{}", lost);
        } else {
            Log::TellPlayer(lost);
        }
    }
}

// The loop is shut down first, while sound, preferences and log are still open for whatever runs
// then. The members go after this body, in reverse order of declaration: the backend before the
// lock, so the folder stays locked while the backend closes.
Application::~Application() {
    Loop::Shutdown();
    Audio::Close();
    Prefs::Close();
    Log::CloseFile();
}

void Application::EnableSound() {
    Audio::Open();
}

void Application::Start() {
    Scenes::Load(SceneNames::kInit);
}

}  // namespace pemmle
