// Bundles, ciphers and settings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "engine/core/crypto.h"
#include "engine/core/settings.h"

namespace pemmle {
namespace {

using namespace std::string_literals;

const std::string kOneEntry = "PMB1\1\0\0\0\2\0\0\0Ab\3\0\0\0x\0y"s;

TEST(Bundle, ReadsAndWritesItsFormat) {
    auto bundle = Bundle::Parse(kOneEntry);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Find("aB")->text, "x\0y"s);
    EXPECT_FALSE(bundle->Find("other"));
    EXPECT_EQ(bundle->Serialize(), kOneEntry);
}

TEST(Bundle, RefusesAllButAWholeBundle) {
    for (std::size_t size = 0; size < kOneEntry.size(); ++size) EXPECT_FALSE(Bundle::Parse(kOneEntry.substr(0, size)));
    for (const std::string& bytes : {kOneEntry + "x", "<html>no</html>"s, "PMB1\xff\xff\xff\xff\xff\xff\xff\xff"s}) {
        EXPECT_FALSE(Bundle::Parse(bytes));
    }
}

TEST(Crypto, Base64GoesBothWaysAndRefusesOtherText) {
    const std::map<std::string, std::string> texts{{"", ""}, {"f", "Zg=="}, {"f\0"s, "ZgA="}, {"foo", "Zm9v"}};
    for (const auto& [bytes, text] : texts) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(" " + text + "\n"), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!9v", "Zm9v----"}) {
        EXPECT_FALSE(Crypto::FromBase64(text)) << text;
    }
}

TEST(Crypto, AgreesWithPublishedVectors) {
    EXPECT_EQ(Crypto::Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Crypto::DeriveKey("password", "salt", 2, 4), "\xea\x6c\x01\x4d");
    const Crypto::Cipher des{Crypto::Algorithm::DesEcb, "\x01\x23\x45\x67\x89\xab\xcd\xef", "", Crypto::Padding::Zeros};
    EXPECT_EQ(Crypto::Encrypt(des, "Now is t"), "\x3f\xa4\x0e\x8a\x98\x4d\x48\x15");
}

TEST(Crypto, DecryptsOnlyWholeBlocksWithAFittingKey) {
    using enum Crypto::Algorithm;
    for (Crypto::Cipher cipher : {Crypto::Cipher{DesEcb, "12345678", "", Crypto::Padding::Zeros},
                                  Crypto::Cipher{DesCbc, "12345678", "12345678"},
                                  Crypto::Cipher{Aes256Cbc, std::string(32, 'k'), std::string(16, 'v')}}) {
        const std::string secret = Crypto::Encrypt(cipher, "eleven long").value();
        EXPECT_EQ(Crypto::Decrypt(cipher, secret), "eleven long");
        EXPECT_FALSE(Crypto::Decrypt(cipher, secret.substr(1)));
        cipher.key.pop_back();
        EXPECT_FALSE(Crypto::Decrypt(cipher, secret));
    }
}

TEST(Settings, AnOverlayChangesOnlyWhatItNames) {
    Settings::Overlay(R"({"adverts": {"fill": 1, "wait": 5}, "name": "a"})"_json);
    Settings::Overlay(R"({"adverts": {"fill": 0.5}})"_json);
    EXPECT_EQ(Settings::GetNumber("adverts.fill"), 0.5);
    EXPECT_EQ(Settings::GetInt("adverts.wait"), 5);
    EXPECT_EQ(Settings::GetString("name.deeper", "fallback"), "fallback");
    EXPECT_THROW(Settings::GetInt("name"), SettingsError);
    Settings::Clear();
}

}  // namespace
}  // namespace pemmle
