/*
 * Wraps OpenSSL's AES, MD5 and Base64 in functions that take and return whole strings and turn
 * failures into CryptoError. Both AES directions share RunAes, and both Base64 forms share one
 * codec: the URL-safe form is rewritten after encoding and before decoding.
 */
#include "engine/crypto/Crypto.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine {
namespace {

constexpr std::size_t kAesBlock = 16;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            // Leaves RunAes with this message, not the general one about encrypting or decrypting.
            throw CryptoError("an AES key must be 16, 24 or 32 bytes long");
    }
}

std::string RunAes(std::string_view input, std::string_view key, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Leaves room for the padding, which adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 bytes
    // to 32.
    std::string output(input.size() + kAesBlock, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, BytesOf(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), BytesOf(output), &body, BytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), BytesOf(output) + body, &tail)) {
        throw CryptoError(encrypt ? "cannot encrypt" : "cannot decrypt: wrong key or damaged data");
    }
    // Update and Final each report what they wrote; together they give the true length, which is
    // shorter than the buffer after decrypting.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return RunAes(plain, key, true);
}

std::string AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return RunAes(cipher, key, false);
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw CryptoError("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes, Base64Form form) {
    // Four characters for each three bytes begun, and one more for the NUL that EVP_EncodeBlock
    // writes: 4 bytes need 8 + 1. The resize then drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(
        static_cast<std::size_t>(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size()))));
    if (form == Base64Form::UrlSafe) {
        std::ranges::replace(text, '+', '-');
        std::ranges::replace(text, '/', '_');
        std::erase(text, '=');
    }
    return text;
}

std::string FromBase64(std::string_view text, Base64Form form) {
    std::string clean(text);
    std::erase_if(clean, [](char sign) { return sign == ' ' || sign == '\t' || sign == '\r' || sign == '\n'; });
    if (form == Base64Form::UrlSafe) clean = ToStandardBase64(clean);
    // OpenSSL takes padding anywhere for zeros, and trims a trailing '-'.
    const std::size_t padding = clean.size() - std::min(clean.find('='), clean.size());
    const bool wellFormed = clean.size() % 4 == 0 && padding <= 2 && (padding == 0 || clean.back() == '=') &&
                            clean.find('-') == std::string::npos;
    // OpenSSL counts padding as decoded zero bytes, so the result is compared with the full size
    // and the extra bytes are cut afterwards. "TQ==" decodes to 3 bytes, of which 2 are padding,
    // leaving "M".
    std::string bytes(clean.size() / 4 * 3, '\0');
    if (!wellFormed || EVP_DecodeBlock(BytesOf(bytes), BytesOf(clean), static_cast<int>(clean.size())) !=
                           static_cast<int>(bytes.size())) {
        throw CryptoError("not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToStandardBase64(std::string_view urlSafe) {
    std::string text(urlSafe);
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Fills up to a multiple of four: 6 characters get two signs, 8 get none. A length of 5 gets
    // three, which FromBase64 rejects.
    return text.append((4 - text.size() % 4) % 4, '=');
}

}  // namespace engine
