/*
 * Turns a bundle into bytes and back, and looks its entries up by name. `Parse` fills a bundle
 * through `Add`, as any other caller would, and `Serialize` writes the same length-prefixed pieces
 * that `ReadPiece` takes in.
 */
#include "engine/assets/bundle.h"

#include <cstdint>

#include "engine/core/bytes.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

constexpr std::string_view kSignature = "PMB1";

std::string ReadPiece(ByteReader& reader) {
    return std::string(reader.Take(reader.Read<std::uint32_t>()));
}

void AppendPiece(std::string& bytes, std::string_view piece) {
    AppendNumber(bytes, static_cast<std::uint32_t>(piece.size()));
    bytes += piece;
}

}  // namespace

std::optional<Bundle> Bundle::Parse(std::string_view bytes) {
    try {
        ByteReader reader(bytes);
        if (reader.Take(kSignature.size()) != kSignature) return std::nullopt;
        Bundle bundle;
        for (auto left = reader.Read<std::uint32_t>(); left > 0; --left) {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed and the name must be read before the data.
            std::string name = ReadPiece(reader);
            bundle.Add(std::move(name), ReadPiece(reader));
        }
        if (reader.Remaining() > 0) return std::nullopt;
        return bundle;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string Bundle::Serialize() const {
    std::string bytes(kSignature);
    AppendNumber(bytes, static_cast<std::uint32_t>(entries.size()));
    // The map is sorted by lower-case name, so the same entries give the same bytes in whatever
    // order they were added.
    for (const auto& [key, entry] : entries) {
        AppendPiece(bytes, entry->name);
        AppendPiece(bytes, entry->text);
    }
    return bytes;
}

Asset<TextAsset> Bundle::Find(std::string_view name) const {
    auto found = entries.find(ToLower(name));
    return found == entries.end() ? nullptr : found->second;
}

void Bundle::Add(std::string name, std::string data) {
    // The key is made before `name` is moved from in the next statement.
    Asset<TextAsset>& entry = entries[ToLower(name)];
    entry = std::make_shared<TextAsset>(TextAsset{std::move(name), std::move(data)});
}

}  // namespace pemmle
