/*
 * Encrypts bytes with AES; the second function wraps the first one's raw result in Base64, which
 * can travel as text.
 */
#include "foundations/common/Cipher.h"

#include "engine/core/Crypto.h"

namespace ox::Utility
{

std::string AESEncryptWithServerBase(std::string_view bytes, std::string_view key)
{
    return Crypto::EncryptAes(bytes, key, key);
}

std::string AESEncryptWithServer(std::string_view input, std::string_view key)
{
    return Crypto::EncodeBase64(AESEncryptWithServerBase(input, key));
}

} // namespace ox::Utility
