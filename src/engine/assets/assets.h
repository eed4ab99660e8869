// Assets by address.
//
// An address is matched by its stem, ignoring case, folders and its own extension: "1_1.jpg" finds art/1_1.svg. The
// type asked for says which files count. An aliases.csv ("address,target") in any folder gives a stem another meaning.
//
// An asset type `T` provides
//     static constexpr std::array kExtensions{".svg", ".png"};
//     static Asset<T> Load(const AssetFile&);          // throws when the file is bad
//     static Asset<T> Generate(std::string_view);      // optional: addresses with a colon, such as "emoji:X"
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/action.h"

namespace pemmle {

/// A counted reference: an asset is freed when nothing holds it, and shared while something does.
template <class T>
using Asset = std::shared_ptr<const T>;

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AssetFile {
    std::string name;  ///< the file's name up to its first dot
    std::filesystem::path path;

    std::string Read() const;
};

/// A text file, a sheet or a JSON document, as it is stored.
struct TextAsset {
    static constexpr std::array kExtensions{".txt", ".csv", ".json", ".html"};
    static Asset<TextAsset> Load(const AssetFile& file);

    std::string name;
    std::string text;
};

namespace Assets {

/// Indexes a folder, in place of the last one. Throws when it is missing or two files answer one address.
void Mount(const std::filesystem::path& root);
const std::filesystem::path& Root();

namespace detail {
struct Kind {
    std::type_index type;
    std::span<const char* const> extensions;
    Asset<void> (*load)(const AssetFile&);
    Asset<void> (*generate)(std::string_view) = nullptr;
};

template <class T>
Kind KindOf() {
    Kind kind{typeid(T), T::kExtensions, [](const AssetFile& file) -> Asset<void> { return T::Load(file); }};
    if constexpr (requires { T::Generate(""); }) {
        kind.generate = [](std::string_view address) -> Asset<void> { return T::Generate(address); };
    }
    return kind;
}

bool Exists(std::string_view address, const Kind& kind);
Asset<void> Load(std::string_view address, const Kind& kind);
Asset<void> TryLoad(std::string_view address, const Kind& kind);
std::vector<AssetFile> List(const Kind& kind);
void Later(Action<> work);
}  // namespace detail

template <class T>
bool Exists(std::string_view address) {
    return detail::Exists(address, detail::KindOf<T>());
}

/// Every file of a type, sorted by name.
template <class T>
std::vector<AssetFile> List() {
    return detail::List(detail::KindOf<T>());
}

/// Loads now. Throws `AssetError` when the asset is missing or bad.
template <class T>
Asset<T> Load(std::string_view address) {
    return std::static_pointer_cast<const T>(detail::Load(address, detail::KindOf<T>()));
}

/// Loads now. Null when the asset is missing, or bad, which is also logged as an exception.
template <class T>
Asset<T> TryLoad(std::string_view address) {
    return std::static_pointer_cast<const T>(detail::TryLoad(address, detail::KindOf<T>()));
}

/// Answers as `TryLoad` does, on the next frame.
template <class T>
void LoadAsync(std::string address, Action<Asset<T>> done) {
    detail::Later(Unowned([address = std::move(address), done = std::move(done)] {
        if (done) done(TryLoad<T>(address));
    }));
}

}  // namespace Assets
}  // namespace pemmle
