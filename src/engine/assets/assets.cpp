/*
 * Finds assets by address in an index of one mounted folder and shares those already loaded.
 * `Mount` fills the index; after that `Resolve` turns each address into a `Source`, either a file
 * or a name to generate from, and `Load` looks that source up in the cache before it builds
 * anything. The index, the aliases and the cache live in one global `Catalogue`, without a lock,
 * so `Mount` has to come first and calls must not overlap between threads. The header's templates
 * reach all this through `detail::Kind`, which carries a type's extensions and functions.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/loop.h"

namespace pemmle {

// Binary mode keeps the bytes as stored, line ends included. An empty file gives an empty string;
// only one that cannot be opened throws.
std::string AssetFile::Read() const {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Asset<TextAsset> TextAsset::Load(const AssetFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.name, file.Read()});
}

namespace Assets {
namespace {

constexpr std::string_view kAliasFile = "aliases.csv";
// An address may pass through this many aliases before its file is found. The limit also ends a
// circle of aliases, which then counts as not found.
constexpr int kLongestAliasChain = 4;

using CacheKey = std::pair<std::type_index, std::string>;

struct Catalogue {
    std::filesystem::path root;
    /// By lower-case file name, each file's path from the root as a plain string: a path object of each would hold
    /// every one of its folders' names apart, and a catalogue of a few thousand files would take a megabyte.
    std::unordered_map<std::string, std::string> files;
    std::unordered_map<std::string, std::string> aliases;
    // Weak, so the cache keeps no asset alive. The type is part of the key because one file can be
    // loaded as two types, each with its own object.
    std::map<CacheKey, std::weak_ptr<const void>> loaded;
    // What is being loaded right now, so that `Load` can tell when an asset asks for itself.
    std::set<CacheKey> loading;
};

Catalogue catalogue;

/// What an address stands for: a file, or a name that the asset type makes something of.
struct Source {
    // The lower-case file name, or the whole address when the asset is generated. All addresses
    // that lead to one file thus share one cache entry.
    std::string key;
    std::optional<AssetFile> file;
};

// "Art/1_1.JPG" gives "1_1". Without a slash `find_last_of` gives `npos`, and adding 1 wraps it to
// 0, so the whole address is kept.
std::string Stem(std::string_view address) {
    address = Trim(address.substr(address.find_last_of('/') + 1));
    return ToLower(address.substr(0, address.find('.')));
}

void ReadAliases(const AssetFile& file) {
    for (const std::string& line : Split(file.Read(), '\n')) {
        auto cells = Split(line, ',');
        // Skips the heading and any line that does not have two cells. When a stem comes twice,
        // the row read last wins.
        if (cells.size() == 2 && cells[0] != "address") catalogue.aliases[Stem(cells[0])] = Trim(cells[1]);
    }
}

AssetFile FileAt(const std::string& relative) {
    std::string_view fileName = std::string_view(relative).substr(relative.find_last_of('/') + 1);
    return {std::string(fileName.substr(0, fileName.find('.'))), catalogue.root / relative};
}

void AddFile(const std::filesystem::path& path) {
    std::string relative = path.lexically_relative(catalogue.root).generic_string();
    if (path.filename() == kAliasFile) return ReadAliases(FileAt(relative));
    // The extension is part of the key, so 1_1.svg and 1_1.png can stand side by side, while two
    // files named 1_1.svg in different folders clash.
    auto [entry, added] = catalogue.files.try_emplace(ToLower(path.filename().string()), relative);
    if (!added) {
        throw AssetError(fmt::format("{} and {} have one address", FileAt(entry->second).path.string(), path.string()));
    }
}

// On each hop a generated name comes first, then a file, then an alias. An alias therefore never
// hides a file of the wanted kind, and may itself lead to an address with a colon.
std::optional<Source> Resolve(std::string_view address, const detail::Kind& kind) {
    for (int hop = 0; hop <= kLongestAliasChain; ++hop) {
        if (kind.generate && Contains(address, ":")) return Source{std::string(address)};
        std::string stem = Stem(address);
        // The order of a type's extensions is its preference: with ".svg" before ".png", 1_1.svg
        // is taken when both exist.
        for (const char* extension : kind.extensions) {
            auto file = catalogue.files.find(stem + extension);
            if (file != catalogue.files.end()) return Source{file->first, FileAt(file->second)};
        }
        auto alias = catalogue.aliases.find(stem);
        if (alias == catalogue.aliases.end()) break;
        address = alias->second;
    }
    return std::nullopt;
}

}  // namespace

void Mount(const std::filesystem::path& root) {
    if (!std::filesystem::is_directory(root)) throw AssetError("there is no asset folder at " + root.string());
    // Drops the old index, aliases and cache together. Assets still held elsewhere live on, but
    // are loaded afresh when next asked for.
    catalogue = {root};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) AddFile(entry.path());
    }
    catalogue.files.rehash(0);
}

const std::filesystem::path& Root() {
    return catalogue.root;
}

bool detail::Exists(std::string_view address, const Kind& kind) {
    return Resolve(address, kind).has_value();
}

Asset<void> detail::Load(std::string_view address, const Kind& kind) {
    std::optional<Source> source = Resolve(address, kind);
    if (!source) throw AssetError(fmt::format("no asset of the right kind has the address \"{}\"", address));

    CacheKey key{kind.type, source->key};
    if (Asset<void> shared = catalogue.loaded[key].lock()) return shared;
    // Reached again for the same key only from inside its own load, as when A loads B and B loads
    // A. Throwing here stops endless recursion; the outer call clears the mark.
    if (!catalogue.loading.insert(key).second) throw AssetError(fmt::format("\"{}\" needs itself", address));
    try {
        Asset<void> asset = source->file ? kind.load(*source->file) : kind.generate(source->key);
        catalogue.loading.erase(key);
        catalogue.loaded[key] = asset;
        return asset;
    } catch (...) {
        // Without this, a later try after a failed load would be reported as an asset that needs
        // itself.
        catalogue.loading.erase(key);
        throw;
    }
}

Asset<void> detail::TryLoad(std::string_view address, const Kind& kind) {
    Asset<void> asset;
    // Asking first keeps a missing asset quiet: only one that is there but fails to load throws
    // inside `Guarded`, which leaves `asset` null.
    if (Exists(address, kind)) Guarded([&] { asset = Load(address, kind); });
    return asset;
}

std::vector<AssetFile> detail::List(const Kind& kind) {
    std::vector<AssetFile> found;
    for (const auto& [fileName, relative] : catalogue.files) {
        AssetFile file = FileAt(relative);
        // What follows the name in the lower-case key: "1_1.svg" with the name "1_1" leaves
        // ".svg". A file stored as 1_1.SVG is listed too.
        std::string_view extension = std::string_view(fileName).substr(file.name.size());
        if (std::ranges::find(kind.extensions, extension) != kind.extensions.end()) found.push_back(std::move(file));
    }
    std::ranges::sort(found, {}, &AssetFile::name);
    return found;
}

// Keeps the loop's header out of assets.h, whose `LoadAsync` template needs only this function.
void detail::Later(Action<> work) {
    Loop::Post(std::move(work));
}

}  // namespace Assets
}  // namespace pemmle
