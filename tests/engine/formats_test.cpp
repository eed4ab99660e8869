// Bundles, ciphers and settings.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "engine/core/crypto.h"
#include "engine/core/settings.h"

namespace pemmle {
namespace {

using namespace std::string_literals;

// The bytes in order are the mark "PMB1", a count of 1, a name length of 2, "Ab", a text length of
// 3 and "x\0y", with numbers in four bytes, lowest first. The `s` suffix is needed: without it the
// string would end at the first zero byte.
const std::string kOneEntry = "PMB1\1\0\0\0\2\0\0\0Ab\3\0\0\0x\0y"s;

TEST(Bundle, ReadsAndWritesItsFormat) {
    auto bundle = Bundle::Parse(kOneEntry);
    ASSERT_TRUE(bundle);
    // Stored as "Ab" and found as "aB", so names match whatever their case. The text keeps its
    // zero byte, which is why the expected value needs the `s` suffix too.
    EXPECT_EQ(bundle->Find("aB")->text, "x\0y"s);
    EXPECT_FALSE(bundle->Find("other"));
    // The name is written back in the case it was stored in, or these bytes would differ.
    EXPECT_EQ(bundle->Serialize(), kOneEntry);
}

TEST(Bundle, RefusesAllButAWholeBundle) {
    // Tries each shorter beginning, from no bytes up to one short of the whole, so a cut inside a
    // number, a name or the text is refused alike.
    for (std::size_t size = 0; size < kOneEntry.size(); ++size) EXPECT_FALSE(Bundle::Parse(kOneEntry.substr(0, size)));
    // One byte too many, another format, and a bundle that claims 4,294,967,295 entries and a name
    // just as long with nothing behind them.
    for (const std::string& bytes : {kOneEntry + "x", "<html>no</html>"s, "PMB1\xff\xff\xff\xff\xff\xff\xff\xff"s}) {
        EXPECT_FALSE(Bundle::Parse(bytes));
    }
}

// Reads two digits at a time, so "0c60" gives the bytes 0x0c and 0x60. An odd last digit is
// dropped, because the loop needs a whole pair.
std::string Hex(std::string_view digits) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

TEST(Crypto, Base64GoesBothWaysAndRefusesOtherText) {
    // The lengths from 0 to 6 cover each remainder by three, and so endings with none, one or two
    // "=" signs. The last row has bytes above 127 and the digit "/".
    const std::map<std::string, std::string> texts{{"", ""},
                                                   {"f", "Zg=="},
                                                   {"f\0"s, "ZgA="},
                                                   {"fo", "Zm8="},
                                                   {"foo", "Zm9v"},
                                                   {"foob", "Zm9vYg=="},
                                                   {"fooba", "Zm9vYmE="},
                                                   {"foobar", "Zm9vYmFy"},
                                                   {"\xff\xfe", "//4="}};
    for (const auto& [bytes, text] : texts) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        // White space around the text is skipped, so an empty text wrapped in it still decodes to
        // an empty value and not to a refusal.
        EXPECT_EQ(Crypto::FromBase64(" " + text + "\n"), bytes);
    }
    // Stored values were read by a decoder that drops the bits beyond the last byte, whatever they hold.
    EXPECT_EQ(Crypto::FromBase64("Zh=="), "f");
    // The digit "9" is 111101 in bits. Only its first four finish the "o", and the last two, 01,
    // are dropped.
    EXPECT_EQ(Crypto::FromBase64("Zm9="), "fo");
    // Among these are missing padding, a lone digit, text after the padding, a form feed in the
    // middle, and "-" and "_", which belong to the URL form of Base64.
    for (const char* text :
         {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!9v", "Zm9v----", "Zm9\fZm9v", "Zm-v", "Zm_v", "Zm9v\xc3\xa9=="}) {
        EXPECT_FALSE(Crypto::FromBase64(text)) << text;
    }
}

TEST(Crypto, AgreesWithPublishedVectors) {
    // The last text has 80 bytes, more than one 64-byte MD5 block, so it also checks that state
    // carries over from block to block.
    const std::map<std::string, std::string> digests{
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [bytes, digest] : digests) EXPECT_EQ(Crypto::Md5Hex(bytes), digest) << bytes;

    // `key` is in hex, and half its length is the number of bytes asked for.
    struct Derivation {
        std::string password, salt;
        int iterations;
        std::string key;
    };
    for (const Derivation& each : {Derivation{"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
                                   Derivation{"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
                                   Derivation{"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
                                   Derivation{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
                                              "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
                                   Derivation{"pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"}}) {
        // The sizes matter: 20 bytes is one SHA-1 output, 25 needs a second one, and 16 uses only
        // part of the first. The salt and password with zero bytes must not be cut short at them.
        EXPECT_EQ(Crypto::DeriveKey(each.password, each.salt, each.iterations, each.key.size() / 2), Hex(each.key))
            << each.password;
    }
    // A shorter key is the beginning of the longer one: these are the first four bytes of the
    // second key above.
    EXPECT_EQ(Crypto::DeriveKey("password", "salt", 2, 4), "\xea\x6c\x01\x4d");
    EXPECT_THROW(Crypto::DeriveKey("password", "salt", 0, 4), std::runtime_error);

    using enum Crypto::Algorithm;
    const std::string desKey = Hex("0123456789abcdef");
    const std::string nowIsTheTime = "Now is the time for all ";
    // ECB uses no vector, so it is left empty. The texts here fill whole blocks of 8, and zero
    // padding adds nothing to those: 8 bytes in, 8 out.
    const Crypto::Cipher des{DesEcb, desKey, "", Crypto::Padding::Zeros};
    EXPECT_EQ(Crypto::Encrypt(des, "Now is t"), "\x3f\xa4\x0e\x8a\x98\x4d\x48\x15");
    EXPECT_EQ(Crypto::Encrypt(des, nowIsTheTime), Hex("3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53"));
    // Under CBC the vector is mixed into the first block, so the same key and text no longer begin
    // with 3fa4.
    const Crypto::Cipher desCbc{DesCbc, desKey, Hex("1234567890abcdef"), Crypto::Padding::Zeros};
    EXPECT_EQ(Crypto::Encrypt(desCbc, nowIsTheTime), Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    EXPECT_EQ(Crypto::Decrypt(desCbc, Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6")), nowIsTheTime);

    const Crypto::Cipher aes{Aes256Cbc, Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                             Hex("000102030405060708090a0b0c0d0e0f"), Crypto::Padding::Zeros};
    // Two whole AES blocks of 16 bytes. The last byte is 0x51, not zero, so there is no zero
    // padding to take off when it is decrypted.
    const std::string plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string secret = Hex("f583adb152f3fd0d4265ac906ae04f86e87f881816a10568d8887490c186d844");
    EXPECT_EQ(Crypto::Encrypt(aes, plain), secret);
    EXPECT_EQ(Crypto::Decrypt(aes, secret), plain);
}

// With this key all the round keys of DES are equal, so encrypting and decrypting are the same
// operation. A library may refuse such a key, and the cipher must work with it regardless.
TEST(Crypto, AWeakDesKeyStillEncrypts) {
    // Encrypting twice under a weak key gives the text back.
    const Crypto::Cipher weak{Crypto::Algorithm::DesEcb, std::string(8, '\x01'), "", Crypto::Padding::Zeros};
    const std::optional<std::string> once = Crypto::Encrypt(weak, "Now is t");
    ASSERT_TRUE(once);
    // Without this check, a cipher that returned its input unchanged would pass the next one.
    EXPECT_NE(once, "Now is t");
    EXPECT_EQ(Crypto::Encrypt(weak, *once), "Now is t");
}

TEST(Crypto, Pkcs7PadsEveryTextAndChecksEveryPaddingByte) {
    using enum Crypto::Algorithm;
    // Zero padding leaves whole blocks as they are, so this cipher can encrypt padding bytes
    // written by hand, right or wrong, for `padded` to read.
    const Crypto::Cipher plain{DesEcb, "12345678", "", Crypto::Padding::Zeros};
    Crypto::Cipher padded = plain;
    padded.padding = Crypto::Padding::Pkcs7;
    // A text that already fills its block gets a whole block of padding, eight bytes of value 8.
    // The three bytes of "abc" get five of value 5.
    EXPECT_EQ(Crypto::Encrypt(padded, "abcdefgh"), Crypto::Encrypt(plain, "abcdefgh" + std::string(8, '\x08')));
    EXPECT_EQ(Crypto::Encrypt(padded, "abc"), Crypto::Encrypt(plain, "abc\x05\x05\x05\x05\x05"));

    // Each last block, as it decrypts, against what it reads as.
    const std::map<std::string, std::optional<std::string>> blocks{
        {"abcdefg\x01", "abcdefg"},       {std::string(8, '\x08'), ""},   {"abcdef\x02\x02", "abcdef"},
        {"abcdef\x01\x02", std::nullopt}, {"abcdefg\x00"s, std::nullopt}, {"abcdefg\x09", std::nullopt}};
    // "whole 8." fills the first block, which leaves the tested one last. "\x01\x02" claims two
    // padding bytes but the first is not 2, and counts of 0 and 9 lie outside a block of 8.
    for (const auto& [block, text] : blocks) {
        EXPECT_EQ(Crypto::Decrypt(padded, Crypto::Encrypt(plain, "whole 8." + block).value()),
                  text ? std::optional("whole 8." + *text) : std::nullopt)
            << block;
    }
    // With PKCS #7 even an empty text has a block of padding, so no bytes at all is an error. With
    // zero padding it is just the empty text.
    EXPECT_FALSE(Crypto::Decrypt(padded, ""));
    EXPECT_EQ(Crypto::Decrypt(plain, ""), "");
}

TEST(Crypto, DecryptsOnlyWholeBlocksWithAFittingKey) {
    using enum Crypto::Algorithm;
    for (Crypto::Cipher cipher : {Crypto::Cipher{DesEcb, "12345678", "", Crypto::Padding::Zeros},
                                  Crypto::Cipher{DesCbc, "12345678", "12345678"},
                                  Crypto::Cipher{Aes256Cbc, std::string(32, 'k'), std::string(16, 'v')}}) {
        // The 11 bytes are padded to 16 under each of the three ciphers, and decrypting has to
        // take the padding off again.
        const std::string secret = Crypto::Encrypt(cipher, "eleven long").value();
        EXPECT_EQ(Crypto::Decrypt(cipher, secret), "eleven long");
        // 15 bytes are no multiple of 8 or 16.
        EXPECT_FALSE(Crypto::Decrypt(cipher, secret.substr(1)));
        // ECB has an empty vector here, and pop_back() on an empty string is undefined.
        if (cipher.algorithm != DesEcb) {
            // Shortened in a copy, so that the key is the only thing wrong with `cipher` in the
            // last check.
            Crypto::Cipher shortVector = cipher;
            shortVector.iv.pop_back();
            EXPECT_FALSE(Crypto::Encrypt(shortVector, "eleven long"));
        }
        cipher.key.pop_back();
        EXPECT_FALSE(Crypto::Decrypt(cipher, secret));
    }
}

TEST(Settings, AnOverlayChangesOnlyWhatItNames) {
    Settings::Overlay(R"({"adverts": {"fill": 1, "wait": 5}, "name": "a"})"_json);
    // Nested objects are merged, not replaced: "fill" changes while its neighbour "wait" keeps its
    // 5.
    Settings::Overlay(R"({"adverts": {"fill": 0.5}})"_json);
    EXPECT_EQ(Settings::GetNumber("adverts.fill"), 0.5);
    EXPECT_EQ(Settings::GetInt("adverts.wait"), 5);
    // "name" holds a string, so nothing can lie below it, and the path counts as absent.
    EXPECT_EQ(Settings::GetString("name.deeper", "fallback"), "fallback");
    // A value of the wrong kind throws, whereas an absent one gives the fallback.
    EXPECT_THROW(Settings::GetInt("name"), SettingsError);
    // Settings are shared by the whole process, so these would still be there for later tests.
    Settings::Clear();
}

}  // namespace
}  // namespace pemmle
