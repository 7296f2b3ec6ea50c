/*
 * Checks digests, AES and Base64 against fixed results, and that bad input is refused.
 */
#include "engine/core/Crypto.h"

#include <gtest/gtest.h>

namespace ox
{
TEST(Crypto, GivesTheStandardResults)
{
    EXPECT_EQ(Crypto::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A text of exactly 16 bytes still encrypts to 32.
    EXPECT_EQ(Crypto::EncodeBase64(Crypto::EncryptAes("sixteen byte txt", "0123456789abcdef", "fedcba9876543210")),
              "8tXkrp8p4IwJwv4fNBleN70TXl5QFRa8VI1dBjodTzo=");
    EXPECT_THROW(Crypto::EncryptAes("text", "short", "short"), std::invalid_argument);
}

TEST(Crypto, Base64KeepsEveryLengthAndRefusesOtherText)
{
    // Lengths of 0 to 4 bytes cover every Base64 remainder; "한" is three bytes in UTF-8.
    for (const std::string bytes : {"", "a", "ab", "한", "\xFF\xFE\xFD\xFC"})
        EXPECT_EQ(Crypto::DecodeBase64(Crypto::EncodeBase64(bytes)), bytes);
    // Wrong length, misplaced padding, too much padding, a foreign character.
    for (const char* text : {"abc", "a=bc", "a===", "ab!d"})
        EXPECT_FALSE(Crypto::DecodeBase64(text)) << text;
}
} // namespace ox
