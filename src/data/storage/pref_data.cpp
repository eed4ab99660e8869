#include "data/storage/pref_data.h"

#include "engine/core/crypto.h"

namespace pemmle::detail {

nlohmann::ordered_json ReadPackedPref(std::string_view key) {
    std::string text = UPlayerPrefs::GetString(key);
    if (text.empty()) return nullptr;
    auto bytes = Crypto::FromBase64(text);
    if (!bytes) throw std::invalid_argument("not Base64");
    return nlohmann::ordered_json::from_cbor(*bytes);
}

void WritePackedPref(std::string_view key, const nlohmann::ordered_json& value) {
    if (key.empty()) return;
    std::string bytes;
    nlohmann::ordered_json::to_cbor(value, bytes);
    UPlayerPrefs::SetString(key, Crypto::ToBase64(bytes));
}

}  // namespace pemmle::detail
