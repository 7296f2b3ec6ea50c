#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and encodings. Bytes travel in strings.
namespace ox::Crypto
{
/// The digest as lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// AES-128 in CBC mode with PKCS #7 padding. Throws std::invalid_argument unless key and vector are 16 bytes each.
std::string EncryptAes(std::string_view bytes, std::string_view key, std::string_view initialVector);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
/// The standard alphabet, padded, without line breaks.
std::string EncodeBase64(std::string_view bytes);
/// None when the text is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);
} // namespace ox::Crypto
