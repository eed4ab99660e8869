// Texts scrambled with DES and written in Base64. The keys ship with the game, in the settings, so nothing is secret.
// Whatever cannot be converted is logged and returned as it came.
#pragma once

#include <string>

namespace pemmle::DESEncrypt {

/// With the game's own key.
std::string DesEncrypt(const std::string& text);
std::string DesDecrypt(const std::string& base64);

/// With the key and the zero padding that the server uses.
std::string DesEncryptECB(const std::string& text);
std::string DesDecryptECB(const std::string& base64);

/// With a key of the caller's, of eight characters.
std::string DesEncrypt(const std::string& key, const std::string& text);
std::string DesDecrypt(const std::string& key, const std::string& base64);

}  // namespace pemmle::DESEncrypt
