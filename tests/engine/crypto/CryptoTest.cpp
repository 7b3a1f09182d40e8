/*
 * Encryption, hashing and Base64 are compared with fixed values, and damaged input must throw
 * rather than yield a wrong result.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Crypto.h"

namespace engine {
namespace {

constexpr std::string_view kKey = "Vq3TnEw7FsaXm2JdKpYcHb==";

TEST(Crypto, MatchesKnownValues) {
    constexpr std::string_view kPlain = R"({"scene":"START"})";
    constexpr std::string_view kCipher = "VGJ3W5ppDgp8dRY2B+3nES4ZDyiYhgKBvwARAVEB65E=";
    EXPECT_EQ(ToBase64(AesEcbEncrypt(kPlain, kKey)), kCipher);
    EXPECT_EQ(AesEcbDecrypt(FromBase64(kCipher), kKey), kPlain);
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    // The URL form writes `-` and `_` for `+` and `/`, and leaves out the padding.
    EXPECT_EQ(ToBase64("\xfb\xff", Base64Form::UrlSafe), "-_8");
    EXPECT_EQ(FromBase64("-_8", Base64Form::UrlSafe), "\xfb\xff");
    EXPECT_EQ(FromBase64(" YQ\r\n==\n"), "a");
    EXPECT_EQ(FromBase64(""), "");
}

TEST(Crypto, RefusesWhatDoesNotDecode) {
    // Wrong or missing padding, text after the padding, and characters of the URL form in the
    // standard one.
    for (const char* text : {"YQ", "Y===", "YQ=a", "YQ==YQ==", "<b>?", "YWJj----", "\xff\xff\xff\xff"}) {
        EXPECT_THROW(FromBase64(text), CryptoError) << text;
    }
    const std::string cipher = AesEcbEncrypt("text", kKey);
    EXPECT_THROW(AesEcbDecrypt(cipher, "another key of 24 bytes."), CryptoError);
    // One byte less is no longer a whole number of 16-byte blocks.
    EXPECT_THROW(AesEcbDecrypt(cipher.substr(1), kKey), CryptoError);
    EXPECT_THROW(AesEcbEncrypt("text", "short"), CryptoError);
}

}  // namespace
}  // namespace engine
