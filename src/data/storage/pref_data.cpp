/*
 * Carries a Json value to the text store as CBOR in Base64, and back. The callbacks do the typed
 * part, so nothing here depends on the type being kept.
 */
#include "data/storage/pref_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/crypto.h"

namespace pemmle::detail {

void ReadPackedPref(std::string_view key, const std::function<void(const Json&)>& read) {
    std::string text = UPlayerPrefs::GetString(key);
    if (text.empty()) return;
    try {
        auto bytes = Crypto::FromBase64(text);
        // Thrown so that bad Base64 is logged by the same catch as bad CBOR and errors from
        // `read`.
        if (!bytes) throw std::invalid_argument("not Base64");
        if (Json json = Json::from_cbor(*bytes); !json.is_null()) read(json);
    } catch (const std::exception& error) {
        UPlayerPrefs::detail::LogUnreadable(key, error);
    }
}

void WritePackedPref(std::string_view key, const std::function<void(Json&)>& write) {
    if (key.empty()) return;
    Json json;
    write(json);
    // A null is kept as no key at all, so the next read leaves the caller's default in place.
    if (json.is_null()) return UPlayerPrefs::DeleteKey(key);
    std::string bytes;
    Json::to_cbor(json, bytes);
    UPlayerPrefs::SetString(key, Crypto::ToBase64(bytes));
}

}  // namespace pemmle::detail
