/*
 * Encodes and decodes Base64, hashes with MD5, derives keys and runs DES and AES over byte
 * strings, keeping no state between calls. `Encrypt` pads a copy and `Decrypt` strips the padding
 * afterwards; both go through `Run`, which checks key, vector and length before it touches a
 * block. Malformed input comes back as `nullopt`, but `DeriveKey` throws.
 */
#include "engine/core/crypto.h"

#include <fmt/format.h>
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/pbkdf2.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/core/strings.h"

// Nettle gives the block ciphers, the digests and Base64's encoding. The chaining, the padding and the reading of
// Base64 are done here, to the letter of their standards, so the stored bytes are those of any other implementation.
namespace pemmle::Crypto {
namespace {

// A digit's position here is its six-bit value, which `FromBase64` looks up.
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const std::uint8_t* In(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}
std::uint8_t* Out(std::string& bytes) {
    return reinterpret_cast<std::uint8_t*>(bytes.data());
}

/// One block cipher with its key set for one direction. It runs over whole blocks, in place or not.
class BlockCipher {
public:
    // Keys the cipher and picks the function that reads that key, so the two always match. A key
    // of the wrong length gives none; it is not cut or stretched.
    static std::optional<BlockCipher> Make(Algorithm algorithm, std::string_view key, bool encrypt) {
        BlockCipher cipher;
        if (algorithm == Algorithm::Aes256Cbc) {
            if (key.size() != AES256_KEY_SIZE) return std::nullopt;
            cipher.block = AES_BLOCK_SIZE;
            cipher.run = encrypt ? &RunAes<aes256_encrypt> : &RunAes<aes256_decrypt>;
            if (encrypt) {
                aes256_set_encrypt_key(&cipher.keys.aes, In(key));
            } else {
                // AES decrypts with a key schedule of its own, so the direction has to be known
                // here; DES uses one schedule both ways.
                aes256_set_decrypt_key(&cipher.keys.aes, In(key));
            }
        } else {
            if (key.size() != DES_KEY_SIZE) return std::nullopt;
            cipher.block = DES_BLOCK_SIZE;
            cipher.run = encrypt ? &RunDes<des_encrypt> : &RunDes<des_decrypt>;
            // The result only tells a weak key, which the formats allow and which still encrypts.
            static_cast<void>(des_set_key(&cipher.keys.des, In(key)));
        }
        return cipher;
    }

    // Padding needs the size before any key is set, so this must agree with what `Make` stores in
    // `block`.
    static std::size_t BlockSize(Algorithm algorithm) {
        return algorithm == Algorithm::Aes256Cbc ? AES_BLOCK_SIZE : DES_BLOCK_SIZE;
    }

    std::size_t Block() const { return block; }
    void Run(std::uint8_t* to, const std::uint8_t* from, std::size_t size) const { run(keys, to, from, size); }

private:
    // Only the member that `Make` filled may be read, and `run` is what remembers which one that
    // is.
    union Keys {
        des_ctx des;
        aes256_ctx aes;
    };
    using Function = void (*)(const Keys&, std::uint8_t*, const std::uint8_t*, std::size_t);

    template <void (*kRun)(const des_ctx*, std::size_t, std::uint8_t*, const std::uint8_t*)>
    static void RunDes(const Keys& keys, std::uint8_t* to, const std::uint8_t* from, std::size_t size) {
        kRun(&keys.des, size, to, from);
    }
    template <void (*kRun)(const aes256_ctx*, std::size_t, std::uint8_t*, const std::uint8_t*)>
    static void RunAes(const Keys& keys, std::uint8_t* to, const std::uint8_t* from, std::size_t size) {
        kRun(&keys.aes, size, to, from);
    }

    Keys keys{};
    std::size_t block = 0;
    Function run = nullptr;
};

void Xor(std::uint8_t* to, const std::uint8_t* with, std::size_t size) {
    for (std::size_t at = 0; at < size; ++at) to[at] ^= with[at];
}

/// Encrypts or decrypts whole blocks, chaining them from the vector unless the mode is ECB.
std::optional<std::string> Run(const Cipher& cipher, std::string_view input, bool encrypt) {
    const std::optional<BlockCipher> blocks = BlockCipher::Make(cipher.algorithm, cipher.key, encrypt);
    if (!blocks) return std::nullopt;
    const std::size_t block = blocks->Block();
    const bool chained = cipher.algorithm != Algorithm::DesEcb;
    // `Xor` reads a whole block from the vector, so a shorter one would be read past its end. ECB
    // ignores the vector.
    if (chained && cipher.iv.size() != block) return std::nullopt;
    if (input.size() % block != 0) return std::nullopt;

    std::string output(input.size(), '\0');
    if (!chained) {
        blocks->Run(Out(output), In(input), input.size());
        return output;
    }
    // A copy, because each round overwrites it with the ciphertext block that the next round
    // needs.
    std::string previous = cipher.iv;
    for (std::size_t at = 0; at < input.size(); at += block) {
        std::uint8_t* to = Out(output) + at;
        const std::uint8_t* from = In(input) + at;
        if (encrypt) {
            std::copy_n(from, block, to);
            Xor(to, Out(previous), block);
            blocks->Run(to, to, block);
            std::copy_n(to, block, Out(previous));
        } else {
            blocks->Run(to, from, block);
            Xor(to, Out(previous), block);
            // What chains is the ciphertext, still intact in `input` since the output has its own
            // buffer. Copying it before the `Xor` would lose the block that this one needs.
            std::copy_n(from, block, Out(previous));
        }
    }
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), In(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char each) { return Contains(" \t\r\n", {&each, 1}); });
    // Without any '=' `find` gives `npos`, and the minimum makes the whole text the body.
    const std::size_t body = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - body;
    // From the first '=' on, only '=' may follow: "Zg=a" has body 2 and padding 2 but does not end
    // in "==". Three would leave a lone digit, too few bits for a byte.
    if (digits.size() % 4 != 0 || padding > 2 || !digits.ends_with(std::string(padding, '='))) return std::nullopt;
    if (digits.find_first_not_of(kBase64Digits) < body) return std::nullopt;

    // Each digit is six bits; the bits that do not fill the last byte are dropped, whatever they hold.
    std::string bytes;
    bytes.reserve(body / 4 * 3 + 2);
    unsigned bits = 0;
    int count = 0;
    for (char digit : std::string_view(digits).substr(0, body)) {
        // For "TWE=", 19 and 22 make 1238 with 12 bits waiting; shifting by 4 gives 77, 'M', and 4
        // bits stay for the next byte. Older bits run off the top harmlessly, as the mask keeps
        // eight.
        bits = bits << 6 | static_cast<unsigned>(kBase64Digits.find(digit));
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count & 0xff);
        }
    }
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    md5_ctx context{};
    md5_init(&context);
    md5_update(&context, bytes.size(), In(bytes));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&context, digest.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size) {
    // Checked before the size, so a bad count throws even when no bytes are wanted.
    if (iterations < 1) throw std::runtime_error("the key could not be derived");
    std::string key(size, '\0');
    if (key.empty()) return key;
    pbkdf2_hmac_sha1(password.size(), In(password), iterations, salt.size(), In(salt), key.size(), Out(key));
    return key;
}

std::optional<std::string> Encrypt(const Cipher& cipher, std::string_view bytes) {
    const std::size_t block = BlockCipher::BlockSize(cipher.algorithm);
    std::string input(bytes);
    if (cipher.padding == Padding::Zeros) {
        // Rounds up to whole blocks: with blocks of 8, 13 bytes become 16, while 16 or none stay
        // as they are.
        input.resize((input.size() + block - 1) / block * block, '\0');
    } else {
        // Between 1 and a whole block, never 0: with blocks of 16, 13 bytes gain 3 and 16 gain 16,
        // so `Decrypt` always finds a count at the end.
        const std::size_t fill = block - input.size() % block;
        input.append(fill, static_cast<char>(fill));
    }
    return Run(cipher, input, true);
}

std::optional<std::string> Decrypt(const Cipher& cipher, std::string_view bytes) {
    std::optional<std::string> output = Run(cipher, bytes, false);
    if (!output) return std::nullopt;
    if (cipher.padding == Padding::Zeros) {
        // When all bytes are zero, `npos` + 1 wraps to 0 and everything goes.
        output->erase(output->find_last_not_of('\0') + 1);
        return output;
    }
    // PKCS#7: the last byte counts the bytes of padding, each of which holds that count.
    const std::size_t block = BlockCipher::BlockSize(cipher.algorithm);
    const std::size_t fill = output->empty() ? 0 : static_cast<std::uint8_t>(output->back());
    // With 16 bytes and a fill of 3, the last byte that is not 3 may be at index 12 at most. The
    // subtraction cannot wrap, since output that is not empty holds at least one block.
    if (fill == 0 || fill > block || output->find_last_not_of(static_cast<char>(fill)) + 1 > output->size() - fill) {
        return std::nullopt;
    }
    output->resize(output->size() - fill);
    return output;
}

}  // namespace pemmle::Crypto
