#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

// AES for the server traffic and the config files, Base64, and MD5 digests as lower-case hexadecimal text.
// Bytes travel in strings. What cannot be decoded or deciphered throws std::runtime_error; no message holds a secret.
namespace qb::Crypto {

// CBC with PKCS7 padding and a key of 16, 24 or 32 bytes. An empty argument throws std::invalid_argument.
std::string EncryptStringToBytes_Aes(std::string_view plainText, std::string_view Key, std::string_view IV);
// A byte-order mark at the start of the plain text names its encoding and is dropped; the result is UTF-8.
std::string DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view Key, std::string_view IV);

// The form that the server and the config files use: one secret of 16 characters is both key and IV.
std::string EncryptStringToBytes_Aes_ToBase64(std::string_view plainText, std::string_view secret);
std::string DecryptStringFromBytes_Aes_FromBase64(std::string_view base64String, std::string_view secret);
// The same, into the room of the last argument.
void EncryptStringToBytes_Aes_ToBase64(std::string_view plainText, std::string_view secret, std::string& base64);
void DecryptStringFromBytes_Aes_FromBase64(std::string_view base64String, std::string_view secret,
                                           std::string& plainText);
// The same with the running game's setting `aesSecret`.
std::string EncryptStringToBytes_Aes_ToBase64(std::string_view plainText);
std::string DecryptStringFromBytes_Aes_FromBase64(std::string_view base64String);

std::string ToBase64String(std::string_view inArray);
// The same, into the room of `text`.
void ToBase64String(std::string_view inArray, std::string& text);
// White space is skipped.
std::string FromBase64String(std::string_view s);

std::string GetMd5Hash(std::string_view input);
// The same, into the room of `text`.
void GetMd5Hash(std::string_view input, std::string& text);
// As GetMd5Hash, but nothing gives the empty text.
std::string GetMD5(std::string_view bytes);
std::string GetMD5(std::istream& stream);
// An empty path gives the empty text; a file that cannot be read throws.
std::string GetFileMD5(const std::filesystem::path& filePath);
bool CheckLocalFileMD5(const std::filesystem::path& path, std::string_view targetMD5);

} // namespace qb::Crypto
