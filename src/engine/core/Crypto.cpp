/*
 * Wraps OpenSSL's digests, AES encryption and Base64 so that callers pass and receive plain
 * strings. Each function sizes its result string first, lets OpenSSL write straight into it
 * through Out, and then cuts it to the length really used. OpenSSL failures in digests and
 * encryption become exceptions, while malformed Base64 gives an empty optional.
 */
#include "engine/core/Crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace ox::Crypto
{
namespace
{
constexpr std::size_t AesBlockBytes = 16;

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The pointer is good only until the string is resized, so the string must have its full size
// beforehand.
unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* kind)
{
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr))
        throw std::runtime_error("The digest could not be computed");
    return ToHex(digest);
}
} // namespace

std::string Md5(std::string_view bytes)
{
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes)
{
    return Digest(bytes, EVP_sha256());
}

std::string EncryptAes(std::string_view bytes, std::string_view key, std::string_view initialVector)
{
    if (key.size() != AesBlockBytes || initialVector.size() != AesBlockBytes)
        throw std::invalid_argument("An AES key and its vector must be 16 bytes each");

    // Frees the context on the throwing path as well.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is always enough. Of 20 bytes, the update
    // writes 16 and the final call 16 more, 32 in all; 16 bytes also become 32.
    std::string result(bytes.size() + AesBlockBytes, '\0');
    int bodyLength = 0;
    int tailLength = 0;
    if (!cipher || !EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, In(key), In(initialVector)) ||
        !EVP_EncryptUpdate(cipher.get(), Out(result), &bodyLength, In(bytes), static_cast<int>(bytes.size())) ||
        !EVP_EncryptFinal_ex(cipher.get(), Out(result) + bodyLength, &tailLength))
        throw std::runtime_error("The encryption failed");

    result.resize(bodyLength + tailLength);
    return result;
}

std::string ToHex(std::string_view bytes)
{
    std::string text;
    // The bytes must be unsigned, as a negative char would be printed with a minus sign.
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::string EncodeBase64(std::string_view bytes)
{
    // Each group of up to 3 bytes takes 4 characters, and EVP_EncodeBlock adds a terminating zero
    // that its result does not count. For 5 bytes that is 9 reserved and 8 kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The first foreign character may only be where the padding begins. In "QQ==" that is position
    // 2 of 4, which passes, while "Q=Q=" fails at position 1.
    if (text.size() % 4 != 0 || text.find_first_not_of(Alphabet) < text.size() - padding)
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock writes a zero byte for each padding character: "QQ==" yields 3 bytes, of
    // which only "A" is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
} // namespace ox::Crypto
