/*
 * Keeps the settings as one JSON document shared by the whole process, and the launch facts beside
 * it. Overlays are merged into the document in the order they are made, so a later one wins. The
 * typed getters go through `Get`, which walks the dotted key with `GetJson`, then checks the type
 * before converting.
 */
#include "engine/core/settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/core/version.h"
#include "engine/storage/files.h"

namespace pemmle::Settings {
namespace {

using Json = nlohmann::json;

Json& Document() {
    static Json document = Json::object();
    return document;
}

template <class T>
T Get(std::string_view key, T fallback, bool (Json::*hasType)() const noexcept, std::string_view typeName) {
    const Json& value = GetJson(key);
    if (value.is_null()) return fallback;
    if (!(value.*hasType)()) throw SettingsError(fmt::format("The setting \"{}\" must be {}.", key, typeName));
    return value.get<T>();
}

}  // namespace

LaunchFacts& Launch() {
    static LaunchFacts facts;
    return facts;
}

std::string Version() {
    return PEMMLE_VERSION;
}

bool GetBool(std::string_view key, bool fallback) {
    return Get(key, fallback, &Json::is_boolean, "true or false");
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, &Json::is_number_integer, "a whole number");
}

double GetNumber(std::string_view key, double fallback) {
    return Get(key, fallback, &Json::is_number, "a number");
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), &Json::is_string, "a text");
}

// The reference points into the shared document, so a later `Overlay` or `Clear` may change or
// destroy what it refers to.
const Json& GetJson(std::string_view key) {
    static const Json missing;
    const Json* value = &Document();
    for (const std::string& name : Split(key, '.')) {
        // On a value that is not an object `find` also gives `end()`, so a path leading through a
        // number or a list counts as missing.
        auto found = value->find(name);
        if (found == value->end()) return missing;
        value = &*found;
    }
    return *value;
}

void Overlay(const Json& values) {
    if (!values.is_object()) throw SettingsError("Settings must be a JSON object.");
    // In a merge patch a null removes its key, after which the getter's fallback answers again.
    Document().merge_patch(values);
}

void OverlayFile(const std::filesystem::path& file) {
    // Settings are a few kilobytes; a larger file is a mistake, such as the wrong name, and is not read whole.
    constexpr std::size_t kLargest = 1 << 20;
    const std::string text = Files::Read(file, kLargest);
    try {
        // Syntax errors and a document that is not an object both end up below, where the file's
        // name is added.
        Overlay(Json::parse(text));
    } catch (const std::exception& error) {
        throw SettingsError(fmt::format("The settings in {} are not valid: {}", file.string(), error.what()));
    }
}

void Clear() {
    Document() = Json::object();
    Launch() = {};
}

}  // namespace pemmle::Settings
