#include "engine/storage/prefs.h"

#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/log_output.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs_file.h"

namespace pemmle::Prefs {
namespace {

constexpr double kRetrySeconds = 3;

struct Store {
    Entries entries;
    std::set<std::string> changed;
    std::unique_ptr<PrefsFile> file;
    /// Set while writing fails.
    std::optional<double> retryAt;
};

/// Never destroyed, so that objects which go while the program ends may still use it.
Store& TheStore() {
    static auto* store = new Store;
    return *store;
}

template <class T>
const T* Find(std::string_view key) {
    auto found = All().find(key);
    return found == All().end() ? nullptr : std::get_if<T>(&found->second);
}

/// With `evenUnchanged`, the file is asked to write when nothing has changed too, so that it looks whether another file
/// has taken its place, and keeps the game's progress beside it if so. The `last` save, as the game ends, says why it
/// failed without promising another try.
bool Save(bool evenUnchanged, bool last = false);

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    auto [entry, isNew] = store.entries.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    store.changed.emplace(key);
}

}  // namespace

bool HasKey(std::string_view key) {
    return All().contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    std::string name(key);
    if (TheStore().entries.erase(name) > 0) TheStore().changed.insert(std::move(name));
}

void DeleteAll() {
    for (const auto& [key, value] : All()) TheStore().changed.insert(key);
    TheStore().entries.clear();
}

const Entries& All() {
    return TheStore().entries;
}

void Open(const std::filesystem::path& file) {
    Close();
    auto opened = std::make_unique<PrefsFile>(file);
    TheStore().entries = opened->Read();
    TheStore().file = std::move(opened);
}

void Close() {
    // Even with nothing new, since a save may have taken the place of the game's own while it was not written to.
    Save(/*evenUnchanged=*/true, /*last=*/true);
    TheStore() = {};
}

void Commit() {
    const std::optional<double>& retryAt = TheStore().retryAt;
    if (!retryAt || Time::Unscaled() >= *retryAt) Flush();
}

bool Flush() {
    return Save(/*evenUnchanged=*/false);
}

namespace {

bool Save(bool evenUnchanged, bool last) {
    Store& store = TheStore();
    if (store.changed.empty() && !(evenUnchanged && store.file)) return true;
    try {
        if (store.file) store.file->Write(store.entries, store.changed);
    } catch (const std::exception& error) {
        if (last) {
            const std::optional<std::string> why = Files::WhyUnwritable(store.file->Folder());
            Log::TellPlayer(why ? fmt::format("The latest progress could not be saved in the folder {}: {}.",
                                              store.file->Folder().string(), *why)
                                : fmt::format("The latest progress could not be saved. {}", error.what()));
            return false;
        }
        if (!std::exchange(store.retryAt, Time::Unscaled() + kRetrySeconds) &&
            !Files::TellIfUnwritable(store.file->Folder())) {
            Log::TellPlayer(fmt::format("{} The game plays on and keeps trying.", error.what()));
        }
        return false;
    }
    store.changed.clear();
    if (std::exchange(store.retryAt, std::nullopt))
        Log::TellPlayer("Progress is being saved again.", Log::Telling::InPassing);
    return true;
}

}  // namespace
}  // namespace pemmle::Prefs
