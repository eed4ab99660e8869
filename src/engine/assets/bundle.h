// Named pieces of data in one file, for content that is published after a release. A bundle holds no code.
//
// The format is "PMB1", the number of entries, and for each entry its name and its data. Both are a length followed by
// that many bytes. Numbers are 32 bits, least significant byte first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

namespace pemmle {

class Bundle {
public:
    /// None unless `bytes` is exactly one whole bundle.
    static std::optional<Bundle> Parse(std::string_view bytes);
    std::string Serialize() const;

    /// Names ignore case. Null when there is no such entry.
    Asset<TextAsset> Find(std::string_view name) const;
    /// Replaces an entry of the same name.
    void Add(std::string name, std::string data);

private:
    std::map<std::string, Asset<TextAsset>> entries;
};

}  // namespace pemmle
