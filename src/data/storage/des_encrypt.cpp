/*
 * Converts texts by cipher and then Base64, and back in the reverse order. The public functions
 * differ only in the cipher they hand to the shared Encrypt and Decrypt, so both directions of a
 * pair must build the same one.
 */
#include "data/storage/des_encrypt.h"

#include "engine/core/crypto.h"
#include "engine/core/settings.h"
#include "framework/logging/logger_helper.h"

namespace pemmle::DESEncrypt {
namespace {

Crypto::Cipher LocalCipher() {
    std::string key = Settings::GetString("desKeys.local");
    // CBC needs an initial vector beside the key. The same setting fills both, so changing it
    // makes texts written earlier unreadable.
    return {Crypto::Algorithm::DesCbc, key, key};
}

Crypto::Cipher ServerCipher() {
    return {Crypto::Algorithm::DesEcb, Settings::GetString("desKeys.server"), "", Crypto::Padding::Zeros};
}

std::string Encrypt(const Crypto::Cipher& cipher, const std::string& text) {
    if (auto bytes = Crypto::Encrypt(cipher, text)) return Crypto::ToBase64(*bytes);
    LoggerHelper::Error("A text could not be encrypted");
    return text;
}

std::string Decrypt(const Crypto::Cipher& cipher, const std::string& base64) {
    auto bytes = Crypto::FromBase64(base64);
    // Bad Base64 and a failed decryption meet here: both leave no value and share the log entry
    // and the fallback.
    if (auto text = bytes ? Crypto::Decrypt(cipher, *bytes) : std::nullopt) return *text;
    LoggerHelper::Error("A text could not be decrypted");
    return base64;
}

}  // namespace

std::string DesEncrypt(const std::string& text) {
    return Encrypt(LocalCipher(), text);
}

std::string DesDecrypt(const std::string& base64) {
    return Decrypt(LocalCipher(), base64);
}

std::string DesEncryptECB(const std::string& text) {
    return Encrypt(ServerCipher(), text);
}

std::string DesDecryptECB(const std::string& base64) {
    return Decrypt(ServerCipher(), base64);
}

std::string DesEncrypt(const std::string& key, const std::string& text) {
    // The padding stays at the default of Cipher here, unlike in ServerCipher.
    return Encrypt({Crypto::Algorithm::DesEcb, key}, text);
}

std::string DesDecrypt(const std::string& key, const std::string& base64) {
    return Decrypt({Crypto::Algorithm::DesEcb, key}, base64);
}

}  // namespace pemmle::DESEncrypt
