// Base64, and the digest and ciphers that stored values and server replies use. Bytes travel in strings.
// These are here for the formats' sake: neither MD5 nor DES keeps a secret.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pemmle::Crypto {

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// Ignores white space. None when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// `size` bytes by PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size);

enum class Algorithm { DesEcb, DesCbc, Aes256Cbc };
enum class Padding { Pkcs7, Zeros };

struct Cipher {
    Algorithm algorithm;
    std::string key;  ///< 8 bytes for DES, 32 for AES
    std::string iv;   ///< one block; ECB has none
    Padding padding = Padding::Pkcs7;
};

/// None when the key or the vector has the wrong size.
std::optional<std::string> Encrypt(const Cipher& cipher, std::string_view bytes);
/// None also when the bytes are not whole, well padded blocks. `Padding::Zeros` drops all trailing zeros.
std::optional<std::string> Decrypt(const Cipher& cipher, std::string_view bytes);

}  // namespace pemmle::Crypto
