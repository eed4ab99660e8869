#include "engine/core/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "engine/core/strings.h"

namespace pemmle::Crypto {
namespace {

constexpr std::size_t kMd5Size = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

const EVP_CIPHER* Implementation(Algorithm algorithm) {
    switch (algorithm) {
        case Algorithm::DesEcb: return EVP_des_ede3_ecb();
        case Algorithm::DesCbc: return EVP_des_ede3_cbc();
        case Algorithm::Aes256Cbc: break;
    }
    return EVP_aes_256_cbc();
}

std::optional<std::string> Run(const Cipher& cipher, std::string_view input, bool encrypt) {
    const EVP_CIPHER* type = Implementation(cipher.algorithm);
    // OpenSSL offers DES only as triple DES, which is the same thing when its three keys are.
    const std::string key =
        cipher.algorithm == Algorithm::Aes256Cbc ? cipher.key : cipher.key + cipher.key + cipher.key;
    if (Size(key) != EVP_CIPHER_get_key_length(type)) return std::nullopt;
    if (cipher.algorithm != Algorithm::DesEcb && Size(cipher.iv) != EVP_CIPHER_get_iv_length(type)) return std::nullopt;

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    const bool succeeded = context &&
                           EVP_CipherInit_ex(context.get(), type, nullptr, In(key), In(cipher.iv), encrypt) &&
                           EVP_CIPHER_CTX_set_padding(context.get(), cipher.padding == Padding::Pkcs7) &&
                           EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) &&
                           EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
    if (!succeeded) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char each) { return Contains(" \t\r\n", {&each, 1}); });
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || !digits.ends_with(std::string(padding, '='))) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), Size(digits)) != Size(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, kMd5Size> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size) {
    std::string key(size, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(),  // NOLINT(bugprone-suspicious-stringview-data-usage): sized next
                                Size(password), In(salt), Size(salt), iterations, Size(key), Out(key))) {
        throw std::runtime_error("the key could not be derived");
    }
    return key;
}

std::optional<std::string> Encrypt(const Cipher& cipher, std::string_view bytes) {
    std::string input(bytes);
    if (cipher.padding == Padding::Zeros) {
        const std::size_t block = EVP_CIPHER_get_block_size(Implementation(cipher.algorithm));
        input.resize((input.size() + block - 1) / block * block, '\0');
    }
    return Run(cipher, input, true);
}

std::optional<std::string> Decrypt(const Cipher& cipher, std::string_view bytes) {
    std::optional<std::string> output = Run(cipher, bytes, false);
    if (output && cipher.padding == Padding::Zeros) output->erase(output->find_last_not_of('\0') + 1);
    return output;
}

}  // namespace pemmle::Crypto
