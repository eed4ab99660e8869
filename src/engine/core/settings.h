// What whoever runs the game may change without building it: assets/settings.json, and the facts of this launch.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pemmle {

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Settings {

struct LaunchFacts {
    bool debug = false;     ///< otherwise the game behaves as a release build
    std::string serverUrl;  ///< scheme, host and port of the backend in use, with no slash at the end
    /// Goes with every request to `serverUrl`, and nowhere else. A secret: it is never logged or shown.
    std::string serverToken;
};

/// Filled in by the application before the first scene.
LaunchFacts& Launch();
/// Such as "2.4.0".
std::string Version();

/// A key is a dotted path, such as "adverts.fillRate". The fallback answers for a missing one; a value of another
/// type throws `SettingsError`.
bool GetBool(std::string_view key, bool fallback = false);
int GetInt(std::string_view key, int fallback = 0);
double GetNumber(std::string_view key, double fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// For lists and objects. A JSON null when the key is missing.
const nlohmann::json& GetJson(std::string_view key);

/// Lays a JSON object over the settings so far: objects merge, and other values replace. Throws `SettingsError`.
void Overlay(const nlohmann::json& values);
void OverlayFile(const std::filesystem::path& file);
/// Forgets the settings and the launch facts.
void Clear();

}  // namespace Settings
}  // namespace pemmle
