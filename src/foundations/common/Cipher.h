#pragma once

#include <string>
#include <string_view>

namespace ox::Utility
{

/// AES-128 in CBC mode with the key as its own initial vector, which is what the partner's event page reads.
/// Throws std::invalid_argument unless the key has 16 bytes.
std::string AESEncryptWithServerBase(std::string_view bytes, std::string_view key);
/// The same in Base64.
std::string AESEncryptWithServer(std::string_view input, std::string_view key);

} // namespace ox::Utility
