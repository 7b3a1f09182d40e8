#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A key of the wrong length, or data that is not what its decoder expects.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES in ECB mode with PKCS7 padding, under a key of 16, 24 or 32 bytes. Equal blocks encrypt alike and nothing is
/// authenticated: use it only where a peer demands it.
std::string AesEcbEncrypt(std::string_view plain, std::string_view key);
std::string AesEcbDecrypt(std::string_view cipher, std::string_view key);

/// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

enum class Base64Form {
    Standard,
    /// With '-' for '+' and '_' for '/', and no padding.
    UrlSafe,
};

std::string ToBase64(std::string_view bytes, Base64Form form = Base64Form::Standard);
/// Skips white space.
std::string FromBase64(std::string_view text, Base64Form form = Base64Form::Standard);
/// Rewrites the URL-safe form without decoding it.
std::string ToStandardBase64(std::string_view urlSafe);

}  // namespace engine
