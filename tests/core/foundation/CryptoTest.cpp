/*
 * Checks AES text in base64 both ways, the decoding of deciphered bytes by their byte order mark,
 * the forms that write into a caller's string, and MD5 digests. Known results pin the format, and
 * round trips cover the rest.
 */
#include "core/foundation/Crypto.h"

#include <gtest/gtest.h>

namespace qb::Crypto {
namespace {

using namespace std::string_view_literals;

// Sixteen bytes are one AES block, so this text can serve as key, as initial vector and as a full
// block of plain text.
constexpr std::string_view secret = "0123456789abcdef";

TEST(Crypto, SpeaksStandardAes)
{
    EXPECT_EQ(EncryptStringToBytes_Aes_ToBase64("abc", secret), "oOhBigv97n/pNg25BkxRUg==");
    // The line break after the base64 text is skipped.
    EXPECT_EQ(DecryptStringFromBytes_Aes_FromBase64("oOhBigv97n/pNg25BkxRUg==\n", secret), "abc");
    // Padding is added even to a full block, so 16 bytes become 32.
    EXPECT_EQ(EncryptStringToBytes_Aes(secret, secret, secret).size(), 32u);
}

TEST(Crypto, FollowsAByteOrderMark)
{
    std::string room = "what the room held before";
    // The same two characters in UTF-8, UTF-16 little-endian and UTF-32 big-endian; the mark
    // selects the decoding and is left out of the result. The sv suffix keeps the zero bytes, at
    // which a plain C string would end.
    for (const auto marked :
         {"\xEF\xBB\xBFé😀"sv, "\xFF\xFE\xE9\0\x3D\xD8\0\xDE"sv, "\0\0\xFE\xFF\0\0\0\xE9\0\1\xF6\0"sv}) {
        EXPECT_EQ(DecryptStringFromBytes_Aes(EncryptStringToBytes_Aes(marked, secret, secret), secret, secret), "é😀");
        DecryptStringFromBytes_Aes_FromBase64(EncryptStringToBytes_Aes_ToBase64(marked, secret), secret, room);
        EXPECT_EQ(room, "é😀");
    }
}

TEST(Crypto, WritesIntoTheRoomItIsGivenWhatItWouldAnswer)
{
    // Old content must be replaced, and the second, longer text makes the strings grow.
    std::string base64 = "what the room held before", plain = base64;
    for (const std::string_view text : {"abc"sv, "a longer text that takes several blocks of the cipher"sv}) {
        EncryptStringToBytes_Aes_ToBase64(text, secret, base64);
        EXPECT_EQ(base64, EncryptStringToBytes_Aes_ToBase64(text, secret));
        DecryptStringFromBytes_Aes_FromBase64(base64, secret, plain);
        EXPECT_EQ(plain, text);
    }
    EXPECT_THROW(EncryptStringToBytes_Aes_ToBase64("", secret, base64), std::invalid_argument);
    // This is valid base64, but its three bytes are no whole cipher block.
    EXPECT_THROW(DecryptStringFromBytes_Aes_FromBase64("YWJj", secret, plain), std::runtime_error);
}

TEST(Crypto, RefusesBadInput)
{
    EXPECT_THROW(EncryptStringToBytes_Aes_ToBase64("", secret), std::invalid_argument);
    EXPECT_THROW(EncryptStringToBytes_Aes_ToBase64("abc", "short"), std::invalid_argument);
    for (const char* text : {"abc", "a=bc", "====", "<h1>", "YWJj----"})
        EXPECT_THROW(FromBase64String(text), std::runtime_error) << text;
    // The second text does decode to a full block of 16 bytes, and still fails to decipher.
    for (const char* text : {"YWJj", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_THROW(DecryptStringFromBytes_Aes_FromBase64(text, secret), std::runtime_error) << text;
}

TEST(Crypto, DigestsTextsAndFiles)
{
    EXPECT_EQ(GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // An empty text gives an empty answer, whereas an empty file, as below, has the usual MD5 of
    // no bytes.
    EXPECT_EQ(GetMD5(""), "");
    // The digest is given in capitals, so the comparison ignores case.
    EXPECT_TRUE(CheckLocalFileMD5("/dev/null", "D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_FALSE(CheckLocalFileMD5("", ""));
    EXPECT_THROW(GetFileMD5("no/such/file"), std::runtime_error);
}

} // namespace
} // namespace qb::Crypto
